#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/HomeFocus.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class NotchShellModel;
class PresentationStore;

// What the home answer's models read of the shell, worked out the one way
// they all need it.
namespace homeanswerinputs {

// The connections of one model to its shell.
struct Following {
    QList<QMetaObject::Connection> shell;
    QMetaObject::Connection store;

    void drop();
};

// Calls `changed` whenever the shell's conversation, its host's canvas
// record (the canvas and the home's start times) or its view state
// changes, and when the shell is given another store. Replaces the
// connections in `following`, which must outlive them.
void follow(NotchShellModel* shell, QObject* receiver, Following& following, const std::function<void()>& changed);

// The home focus since the host's `canvasSince`, and whether it holds an
// asked question.
struct HeldFocus {
    HomeFocus focus;
    bool held = false;
};
HeldFocus held(NotchShellModel* shell);

// The texts of the speech bubbles at the top level of the canvas on show
// (one created after `canvasSince`), in block order.
QStringList bubbleTexts(NotchShellModel* shell);

// The newest shown turn by the user after `canvasSince`, system notes
// included or not.
std::optional<ConversationMessage> newestUserTurn(const QList<ConversationMessage>& shown, bool notes);

}  // namespace homeanswerinputs
