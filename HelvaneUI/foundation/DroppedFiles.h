#pragma once

#include "HelvaneKit/conversation/DraftAttachment.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class PresentationStore;

// Which of the addresses dropped on a conversation's drop target become
// file attachments of the draft: local files only, in the drop's order,
// each path once, and none whose path a file attachment of the draft
// already holds (a pasted text equal to the path does not count). Anything
// else (a web link, an empty address) is left out without a word.
namespace droppedfiles {

QStringList newPaths(const QList<DraftAttachment>& attached, const QList<QUrl>& dropped);
// Appends the new paths to the store's draft as file attachments, each
// with a fresh id; no file is read.
void attach(PresentationStore& store, const QList<QUrl>& dropped);

}  // namespace droppedfiles
