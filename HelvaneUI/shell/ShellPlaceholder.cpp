/*
 * Builds placeholder records from a looked-up symbol and fixed texts. forRoute picks by page and
 * may give none, while the other builders take no argument and always give a record.
 */
#include "HelvaneUI/shell/ShellPlaceholder.h"

#include "HelvaneUI/foundation/SymbolName.h"

using namespace Qt::StringLiterals;

std::optional<ShellPlaceholder> ShellPlaceholder::forRoute(ShellRoute route) {
    switch (route) {
    case ShellRoute::calendar:
        return ShellPlaceholder{symbolName("calendar"), u"Calendar"_s,
                                u"Calendar is available in the installed desktop app."_s};
    case ShellRoute::files:
        return ShellPlaceholder{symbolName("folder"), u"Files"_s,
                                u"Choose a folder to browse files on this computer."_s};
    case ShellRoute::browser:
        return ShellPlaceholder{symbolName("macwindow"), u"Browser"_s,
                                u"Window preview is available in the installed desktop app."_s};
    case ShellRoute::history:
        return ShellPlaceholder{symbolName("clock.arrow.circlepath"), u"History"_s,
                                u"Past conversations are read on the computer where your AI runs."_s};
    // A route added to ShellRoute later also lands here and shows no placeholder until it gets a
    // case of its own.
    default:
        return std::nullopt;
    }
}

ShellPlaceholder ShellPlaceholder::nothingRunning() {
    return {symbolName("waveform.path.ecg"), u"Nothing running"_s,
            u"Your AI, its helpers and your teammates' AIs show here while they work, wait or get stuck."_s};
}

ShellPlaceholder ShellPlaceholder::noLiveResults() {
    return {symbolName("tray"), u"Nothing ready yet"_s, u"Finished tasks appear here."_s};
}

// Symbol and title are the same as in noLiveResults and only the detail differs, so a change to
// the common look has to be made in both.
ShellPlaceholder ShellPlaceholder::noCatalogueResults() {
    return {symbolName("tray"), u"Nothing ready yet"_s, u"Finished work lands here and stays until you archive it."_s};
}
