#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {

// Every area logs through a logging category of its own, named "tavro.<area>"
// ("tavro.ai", "tavro.hearing", ...), so a run can be narrowed with
// QT_LOGGING_RULES. One message handler sends them all into the product log.

// Installs that handler for the whole program. Messages still reach the
// handler that was installed before (the terminal).
void routeMessagesToLog();

// The log line a message becomes, or none when it is not logged: the
// product's own information as written, and warnings of any source with
// their category and level, so a raw Qt or QML warning is never lost.
// Debug messages stay out of the log.
std::optional<QString> logLineOf(QtMsgType type, const char* category, const QString& message);

}  // namespace platform
