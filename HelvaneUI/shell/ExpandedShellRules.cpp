/*
 * Decides, from a route and the host's actions and data, what the expanded shell stacks, which
 * body a page has and when requests are covered. Apart from `knownNotchHeight()`, which asks the
 * shell metrics, the functions work from their arguments and keep no state, so the same input
 * gives the same answer. `ExpandedShellModel` calls them while it builds its maps, and its reveal
 * rests on `requestIds()` and `covered()` reading the same list.
 */
#include "HelvaneUI/shell/ExpandedShellRules.h"

#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/shell/NotchShellRules.h"
#include "HelvaneUI/shell/ShellTexts.h"

namespace expandedshellrules {

Column column(ShellRoute route, const ShellActions& actions, std::optional<double> notchHeight) {
    const bool home = route == ShellRoute::home;
    Column column;
    column.updateBar = actions.update.has_value() && !home && !actions.filesPreviewSize.has_value();
    // Every page but the home has the header, and files loses it while a preview size is set or
    // the host draws its own chrome.
    column.header =
        !home && (route != ShellRoute::files || (!actions.filesPreviewSize.has_value() && !actions.filesOwnChrome));
    column.turnStrip = route == ShellRoute::projects;
    column.homeDeck = home && !actions.workInPanel;
    column.composer = home || route == ShellRoute::chat || route == ShellRoute::projects;
    column.prompterRow = home && notchHeight.has_value();
    column.topTrailing = column.prompterRow && actions.topTrailing.has_value();
    // A notch 32 high gives 40; with no known notch only the 8 remain.
    column.topPadding = notchHeight.value_or(0) + 8;
    return column;
}

std::optional<double> knownNotchHeight() {
    const std::optional<QSizeF> notch = ShellMetrics::notch();
    // A height of zero counts as no notch, so callers need only test whether there is a value.
    if (notch && notch->height() > 0) {
        return notch->height();
    }
    return std::nullopt;
}

QString subtitle(ShellRoute route, const ShellData& data, const ProjectScope& scope) {
    switch (route) {
    case ShellRoute::chat:
        return shelltexts::oneAssistant(scope.isProject() ? scope.projectName() : shelltexts::allProjects());
    case ShellRoute::projects:
        if (data.projectDetail) {
            return data.projectDetail->pathAlias.value_or(data.projectDetail->name);
        }
        return shelltexts::importedInPlace();
    default:
        return {};
    }
}

// The order is part of the result: the model compares whole lists, so the same requests in another
// order count as a change and end a reveal.
QStringList requestIds(const ShellActions& actions) {
    QStringList ids;
    for (const ApprovalPrompt& prompt : actions.approvals) {
        ids << prompt.id;
    }
    for (const SecretPrompt& prompt : actions.secretPrompts) {
        ids << prompt.id;
    }
    for (const HandoffPrompt& prompt : actions.handoffs) {
        ids << prompt.id;
    }
    for (const KeyShareRequest& request : actions.keyShares) {
        ids << request.id;
    }
    for (const SignInPrompt& prompt : actions.signIns) {
        ids << prompt.id;
    }
    return ids;
}

bool covered(const ShellActions& actions, bool revealed) {
    return actions.presenting && !revealed && !requestIds(actions).isEmpty();
}

std::optional<NowItem> goalItem(const ShellActions& actions) {
    // Without a ticker the goal needs `showGoalChip`; with either one, the first goal among the
    // now items is taken, if there is one.
    if (actions.ticker.isEmpty() && !actions.showGoalChip) {
        return std::nullopt;
    }
    return notchshellrules::firstGoal(actions.now);
}

Page page(ShellRoute route, const ShellActions& actions, const ShellData& data) {
    const auto hostOrNotice = [route](bool hosted) {
        return hosted ? Page{Page::Kind::hostView, std::nullopt}
                      : Page{Page::Kind::notice, ShellPlaceholder::forRoute(route)};
    };
    switch (route) {
    case ShellRoute::home:
        return {Page::Kind::home, std::nullopt};
    case ShellRoute::chat:
        return {Page::Kind::chat, std::nullopt};
    case ShellRoute::calendar:
        return hostOrNotice(actions.calendar.has_value());
    case ShellRoute::files:
        return hostOrNotice(actions.files.has_value());
    case ShellRoute::browser:
        return hostOrNotice(actions.browser.has_value());
    case ShellRoute::connections:
        // Unlike the pages above, connections shows an empty page and no notice when the host has
        // no view for it.
        return {actions.connections ? Page::Kind::hostView : Page::Kind::empty, std::nullopt};
    case ShellRoute::projects:
        return {Page::Kind::projects, std::nullopt};
    case ShellRoute::widgets:
        return {Page::Kind::widgets, std::nullopt};
    case ShellRoute::map:
        return {Page::Kind::map, std::nullopt};
    case ShellRoute::customize:
        return {Page::Kind::customize, std::nullopt};
    case ShellRoute::activity:
        return {Page::Kind::activity, std::nullopt};
    case ShellRoute::results:
        return {resultsPage(data.provenance), std::nullopt};
    case ShellRoute::todo:
        return {Page::Kind::todo, std::nullopt};
    case ShellRoute::usage:
        return {Page::Kind::usage, std::nullopt};
    case ShellRoute::history:
        return actions.history ? Page{Page::Kind::history, std::nullopt}
                               : Page{Page::Kind::notice, ShellPlaceholder::forRoute(route)};
    default:
        return {Page::Kind::empty, std::nullopt};
    }
}

Page::Kind resultsPage(const DataProvenance& provenance) {
    switch (provenance.kind) {
    case DataProvenance::Case::connect:
        return Page::Kind::liveResults;
    case DataProvenance::Case::fixture:
    case DataProvenance::Case::localRunner:
        return Page::Kind::catalogueResults;
    }
    return Page::Kind::catalogueResults;
}

bool goalsShownElsewhere(const ShellActions& actions, std::optional<double> notchHeight) {
    return notchHeight.has_value() && (!actions.ticker.isEmpty() || actions.showGoalChip);
}

bool keepsDeckRow(const QString& id, bool goalsElsewhere) {
    return !goalsElsewhere || !id.startsWith(QStringLiteral("goal-"));
}

bool deckFolded(const ShellActions& actions) {
    // The comparison is strict, so a canvas created exactly at `canvasSince` does not fold the
    // deck.
    return actions.canvasView && actions.canvasView->created() > actions.canvasSince;
}

QList<ProjectRow> projectChoices(const ShellData& data) {
    QList<ProjectRow> rows;
    for (const ShellProject& project : data.projects) {
        ProjectRow row;
        row.id = project.id;
        row.name = project.name;
        row.glyph = project.glyph;
        row.activeCount = int(project.activeCount());
        row.shared = true;
        rows.append(row);
    }
    return rows;
}

bool sendAvailable(const ShellActions& actions, const ShellData& data) {
    // The host's word wins in both directions: false means no sending even while connected. The
    // connection and the fixture data count only when the host has said nothing.
    if (actions.runnerAvailable) {
        return *actions.runnerAvailable;
    }
    return data.connected || data.provenance.kind == DataProvenance::Case::fixture;
}

}  // namespace expandedshellrules
