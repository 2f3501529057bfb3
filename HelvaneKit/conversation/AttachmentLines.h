#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The reading side of the attachment lines a conversation turn's text
// carries: "📎 " and a path, or "📎 Pasted text (N lines): " and the path of
// the saved text. Lines are the pieces between line feeds, counted in
// characters, so a carriage return before a line feed keeps both in one
// line. Pure; any thread.
namespace attachmentlines {

// The text without its attachment lines, trimmed of blanks and line ends
// at both ends.
QString bodyText(QStringView text);
QString bodyText(const ConversationMessage& turn);

// The paths the attachment lines name, in order, duplicates and empty
// paths kept.
QStringList attachmentPaths(QStringView text);
QStringList attachmentPaths(const ConversationMessage& turn);

}  // namespace attachmentlines
