#pragma once

#include "HelvaneKit/connect/ProjectRow.h"
#include "HelvaneKit/conversation/ProjectScope.h"
#include "HelvaneUI/foundation/ShellRoute.h"
#include "HelvaneUI/shell/ShellActions.h"
#include "HelvaneUI/shell/ShellData.h"
#include "HelvaneUI/shell/ShellPlaceholder.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules of the expanded shell's column, as plain functions of what the
// shell is given: which pieces a page stacks, its header's second line, the
// cover that hides an agent's requests while the user presents, and the
// goal beside the camera on the home page.
namespace expandedshellrules {

// The pieces of one page's column, top to bottom, and the two rows laid
// beside the notch on the home page.
struct Column {
    bool updateBar = false;
    bool header = false;
    bool turnStrip = false;
    bool homeDeck = false;
    bool composer = false;
    bool prompterRow = false;
    bool topTrailing = false;
    // The notch's height and 8 points, or 8 without a known notch.
    double topPadding = 8;
    bool operator==(const Column&) const = default;
};
// `notchHeight` is the known notch's height, none without one.
Column column(ShellRoute route, const ShellActions& actions, std::optional<double> notchHeight);
// The notch's height when `ShellMetrics::notch()` holds one above 0.
std::optional<double> knownNotchHeight();

// The header's second line on the Chat and Projects pages; empty on the
// others.
QString subtitle(ShellRoute route, const ShellData& data, const ProjectScope& scope);

// The ids of every waiting request in the order the cards stand: approvals,
// secrets, hand-offs, key shares, then sign-ins.
QStringList requestIds(const ShellActions& actions);
// While the user presents, any waiting request, a sign-in too, is covered
// until the user asks to see it.
bool covered(const ShellActions& actions, bool revealed);

// The goal the prompter row shows a chip for: looked for only while the
// ticker runs or the host shows the goal chip; the first item whose id
// begins "goal-".
std::optional<NowItem> goalItem(const ShellActions& actions);

// What a page's body is: the home, the host's own view of a page only the
// host can fill, that page's notice when the host gives none (Connections
// is then empty), the History page over the host's source, the Activity,
// Results, To-do, Usage, Projects, Widgets, Mind map or Customize page, or
// a page built elsewhere.
struct Page {
    enum class Kind {
        home,
        chat,
        hostView,
        notice,
        projects,
        widgets,
        map,
        customize,
        activity,
        liveResults,
        catalogueResults,
        todo,
        usage,
        history,
        empty
    };
    Kind kind = Kind::empty;
    std::optional<ShellPlaceholder> notice;
    bool operator==(const Page&) const = default;
};
Page page(ShellRoute route, const ShellActions& actions, const ShellData& data);
// The Results page: the live results of data from the platform server, the
// result catalogue for the sample data and for the runner on this computer.
Page::Kind resultsPage(const DataProvenance& provenance);

// The home deck: while a known notch shows the goal beside it (the ticker
// runs or the host shows the goal chip), the deck leaves out the rows whose
// id begins "goal-".
bool goalsShownElsewhere(const ShellActions& actions, std::optional<double> notchHeight);
bool keepsDeckRow(const QString& id, bool goalsElsewhere);
// The deck folds under a canvas newer than the home's cut-off.
bool deckFolded(const ShellActions& actions);

// The composer's scope chip offers the shell's projects in their order.
QList<ProjectRow> projectChoices(const ShellData& data);
// The host's word on the runner, else connected or sample data.
bool sendAvailable(const ShellActions& actions, const ShellData& data);

}  // namespace expandedshellrules
