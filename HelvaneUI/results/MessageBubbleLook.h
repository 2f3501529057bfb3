#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneUI/conversation/ConversationHooks.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class ReplyDocuments;

// How one turn of the conversation is drawn: a platform note as one muted
// line, the user's turn as a bubble on the right with its files and a meta
// line (provider, scope, delivery and "Edit" while it waits to be sent), or
// the AI's turn on the left with its mark, header, finished steps, reply,
// files and a footer to copy the reply or open its terminal. The compact
// form of the notch is smaller and shows no steps and no footer. A control
// exists only when the host's hook for it does.
namespace messagebubblelook {

enum class Form {
    systemNote,
    user,
    assistant
};

Form formOf(const ConversationMessage& message);
// The scope's project name ("Auto" without one), " · " and the AI's name:
// the provider the adapter names, else "Your AI".
QString assistantHeader(const ConversationMessage& message);
// The user's meta line after any provider: the scope and the delivery.
QString userMetaText(const ConversationMessage& message);
bool showsEdit(const ConversationMessage& message, const ConversationHooks& hooks);
// The full form's copy control, once the reply has text and is complete:
// a reply still being written (streaming in) would be copied in half.
bool showsCopy(const ConversationMessage& message, bool compact);
bool showsTerminal(const ConversationMessage& message, bool compact, const ConversationHooks& hooks);

// Everything the bubble's view lays out, read as `look`: the form's name
// ("systemNote", "user", "assistant"), its texts and flags, and the sizes
// of the full or compact form. The reply's document comes from `documents`.
QVariantMap of(const ConversationMessage& message, bool compact, const ConversationHooks& hooks,
               ReplyDocuments& documents);
// The look of a bubble with no turn yet: an empty note.
QVariantMap blank();

}  // namespace messagebubblelook
