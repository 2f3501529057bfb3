#pragma once

#include "HelvaneUI/shell/ProjectBlock.h"
#include "HelvaneUI/shell/ProjectDetail.h"

#include <QDateTime>
#include <QSet>
#include <QString>

// Projects whose pages the tests open: a detail with a little of
// everything, each of the four bodies, and an insight with as many
// categories, plans and log entries as asked, all dated from one instant.
namespace projectpagefixtures {

// All seven blocks.
QSet<ProjectBlock> everyBlock();
// The instant every date is counted from.
QDateTime instant();
// A detail of that id and name with nothing but its name.
ProjectDetail bare(const QString& id = QStringLiteral("atlas"), const QString& name = QStringLiteral("Atlas"));
ProjectInsight insight(int categories, int plans, int entries);
// A shared project with members, a network, notes, sharing, a thread,
// files, workers and connections; its folder at `folder`.
ProjectDetail full(const QString& folder = QStringLiteral("/home/me/code/atlas"));
// The four bodies: the project's own canvas (over the shell's data), the
// standard page, the reading note and the reduced page.
ProjectDetail customCase();
ProjectDetail standardCase(const QString& folder = QStringLiteral("/home/me/code/atlas"));
ProjectDetail readingCase();
ProjectDetail reducedCase();

}  // namespace projectpagefixtures
