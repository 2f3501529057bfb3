#pragma once

#include "HelvaneUI/conversation/ConversationHooks.h"

#include <QList>
#include <QStringView>

#include <functional>

namespace slashmatches {

// The slash commands to offer for a draft: none unless it begins with "/"
// and holds no blank; then, in the host's order, those whose lower-cased
// name holds the rest of the draft (lower-cased) anywhere, every one for
// "/" alone, and only the first 7 of 8 or more. The host is asked only
// when the draft may offer some.
QList<ConversationHooks::SlashCommand> matches(QStringView draft,
                                               const std::function<QList<ConversationHooks::SlashCommand>()>& commands);

// The menu's height for that many commands: 27 each and 8 more, at most 116.
double menuHeight(qsizetype count);

}  // namespace slashmatches
