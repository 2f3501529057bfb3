#pragma once

#include "HelvaneKit/connect/WorkspaceSnapshot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// What the workspace home shows of a snapshot: the three counters, the
// projects within the page's limit with the trail of each (its first three
// active providers and the raised hand), the header's count and the line
// of projects left out, and the ready rows.
namespace homelook {

// [value, label] of resources, working and ready.
QVariantList strip(const ProjectProjection::Counters& counters);
// The first `maxProjects` projects; a limit below zero shows none.
QList<ProjectRow> shownProjects(const WorkspaceSnapshot& snapshot, int maxProjects);
// The projects header's trailing text: the total, only when some are left
// out; else empty.
QString projectsTrailing(const WorkspaceSnapshot& snapshot, int maxProjects);
// "+ N more · search in workspace" when some are left out; else empty.
QString moreLine(const WorkspaceSnapshot& snapshot, int maxProjects);
// The raw values of the first three active providers.
QStringList trailProviders(const ProjectRow& project);
// {id, name, summary, glyph, providers, needsYou} of a project row.
QVariantMap projectEntry(const ProjectRow& project);
// {id, title, detail, glyph, needsYou} of a ready row.
QVariantMap readyEntry(const ReadyItem& item);
// The tint of a ready row's tile: the palette's warning when the item
// needs the user, else blue.
QColor readyTint(bool needsYou, const QColor& warning);

}  // namespace homelook
