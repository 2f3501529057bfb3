#pragma once

#include "HelvaneKit/conversation/DraftAttachment.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Which of the addresses dropped on the composer become file attachments of
// the draft: local files only, in the drop's order, each path once, and
// none whose path a file attachment of the draft already holds. Anything
// else (a web link, an empty address) is left out without a word.
namespace droppedfiles {

QStringList newPaths(const QList<DraftAttachment>& attached, const QList<QUrl>& dropped);

}  // namespace droppedfiles
