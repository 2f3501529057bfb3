/*
 * Builds a hooks record by moving four callbacks into their members. The other members stay empty,
 * and so does one whose argument is an empty function, so views treat those controls as absent.
 */
#include "HelvaneUI/conversation/ConversationHooks.h"

ConversationHooks ConversationHooks::with(std::function<void()> toggleVoice,
                                          std::function<void(const QString&, const QString&)> openTerminal,
                                          std::function<void(const QString&)> quickLook,
                                          std::function<void(bool)> holdVoice) {
    ConversationHooks hooks;
    hooks.toggleVoice = std::move(toggleVoice);
    hooks.openTerminal = std::move(openTerminal);
    hooks.quickLook = std::move(quickLook);
    hooks.holdVoice = std::move(holdVoice);
    return hooks;
}
