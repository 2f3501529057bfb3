/*
 * Filters the host's slash commands by what the draft holds after its slash, and gives the height
 * of the menu that lists them.
 */
#include "HelvaneUI/conversation/SlashMatches.h"

#include "HelvaneKit/text/Folding.h"

#include <algorithm>

namespace slashmatches {

namespace {

constexpr qsizetype mostShown = 7;

}  // namespace

QList<ConversationHooks::SlashCommand>
matches(QStringView draft, const std::function<QList<ConversationHooks::SlashCommand>()>& commands) {
    if (!draft.startsWith(u'/') || draft.contains(u' ') || !commands) {
        return {};
    }
    // For "/" alone the query is empty, and since every name contains the empty string, all
    // commands pass.
    const QString query = Folding::lower(draft.mid(1));
    QList<ConversationHooks::SlashCommand> kept;
    for (const ConversationHooks::SlashCommand& command : commands()) {
        if (Folding::lower(command.name).contains(query)) {
            kept.append(command);
        }
    }
    return kept.size() >= mostShown + 1 ? kept.mid(0, mostShown) : kept;
}

double menuHeight(qsizetype count) {
    // Three commands give 27 * 3 + 8 = 89 and four give exactly 116, so from five on the height no
    // longer grows.
    return std::min(27.0 * double(count) + 8, 116.0);
}

}  // namespace slashmatches
