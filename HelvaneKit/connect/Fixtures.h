#pragma once

#include "HelvaneKit/connect/AgentRow.h"
#include "HelvaneKit/connect/DetectedAdapter.h"
#include "HelvaneKit/connect/Member.h"
#include "HelvaneKit/connect/PermissionItem.h"
#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneKit/contracts/PlanPreview.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The sample workspace, for showing the workspace screens without a server.
// A count below zero gives as little as a count of zero.
namespace Fixtures {

// "Brackwell", "Square One", "Brackwell’s Crew".
QStringList leadProjects();

// The lead projects, then "Project 04", "Project 05", …, cut to the first
// count names.
QStringList projectNames(int count);

// "You" and "Morlan" with two devices each, then "Member 3", "Member 4", …
// with one to three devices; ids "member-0", "member-1", ….
QList<Member> members(int count);

// Agents of rotating providers, titles and owners in the first three of
// the projects (in "Brackwell" when there are none), every eleventh one
// done, every thirteenth waiting for approval, every ninth queued, the
// rest running.
QList<AgentRow> agents(int count, const QStringList& projects, const QList<Member>& members);

// The text in lower case without typographic apostrophes and with "-" for
// each blank: "Square One" gives "square-one".
QString slug(const QString& text);

// The agents of a sample workspace without an agent count: 5 for two
// members, twice the member count otherwise: none below one member, at most
// the largest int.
int defaultAgentCount(int members);

// A whole sample workspace: the projects and members of those counts, the
// agents of the given count (without one, 5 for two members and twice the
// member count otherwise), the three ready items, not connected.
WorkspaceSnapshot snapshot(int projects, int members, std::optional<int> agents);

// Claude and Codex detected, Gemini not installed.
QList<DetectedAdapter> detectedAdapters();

// The background runner, screen viewing and computer control, none set up
// yet; made once, at the first call.
const QList<PermissionItem>& permissions();

// Tomorrow's two tasks across two workspaces, not approved.
PlanPreview samplePlan();

}  // namespace Fixtures
