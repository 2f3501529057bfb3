/*
 * Works out the whole content of the key share card from a request and a pick, keeping no state.
 * The chips are built first, because the selected one sets `giving`, which in turn words the give
 * button.
 */
#include "HelvaneUI/conversation/KeyShareCardLook.h"

#include <algorithm>

KeyShareCardLook KeyShareCardLook::of(const KeyShareRequest& request, const std::optional<QString>& pick) {
    KeyShareCardLook look;
    look.title = request.title.value_or(request.from + QStringLiteral("'s AI asks for your ") + request.what);
    // Without a project the reason is the bare `why`, with no “For …: ” before it.
    look.reason =
        (request.project ? QStringLiteral("For ") + *request.project + QStringLiteral(": ") : QString()) + request.why;
    look.keysLabel = QStringLiteral("Your key:");
    // Of seven candidates the first five get chips. A pick that is the sixth selects none, so
    // `giving` stays empty and the button reads just “Give”.
    const qsizetype shown = std::min(shownKeys, request.candidates.size());
    for (qsizetype index = 0; index < shown; ++index) {
        const KeyShareRequest::Candidate& candidate = request.candidates.at(index);
        const bool selected = pick && *pick == candidate.name;
        look.chips.append(Chip{candidate.name, candidate.purpose.value_or(candidate.name), selected});
        if (selected) {
            look.giving = candidate.name;
        }
    }
    if (request.candidates.isEmpty()) {
        look.noKeys = QStringLiteral("You have no stored keys yet. Add it to your vault first, or decline.");
    }
    // The consent is worded by the app, whatever the requester asks it to say.
    look.footnote = QStringLiteral("They get a copy in their own vault; no AI sees it. You can rotate the key later.");
    look.declineTitle = QStringLiteral("Decline");
    look.giveTitle = look.giving.isEmpty() ? QStringLiteral("Give") : QStringLiteral("Give ") + look.giving;
    return look;
}
