#pragma once

#include "Cuewell/prompter/views/SetupCardState.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// The call's files on the setup card: the file line under the tidy form's
// editor and the framed row of the full form, each a chip per file with a
// remove button, a drop hint while there are none, and the files summary.
namespace setupfiles {

// A PDF (by what the file holds; by its name when it cannot be read) or
// any other document.
QString symbolOf(const QUrl& file);
// The call's files without every entry equal to `file`, the others in
// their order.
QList<QUrl> without(const QList<QUrl>& files, const QUrl& file);

// The tidy form's file line.
QVariantMap line(const SetupCardState& state);
// The full form's framed row.
QVariantMap row(const SetupCardState& state);

}  // namespace setupfiles
