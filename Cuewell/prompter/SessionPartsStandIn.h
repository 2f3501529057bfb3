#pragma once

#include "Cuewell/prompter/PrompterWork.h"
#include "HelvaneKit/following/CallLibrary.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// Holds the place of the session's parts that are not built yet: reading
// the call's files, the system prompt, the answer stream, the rescue and
// script mode. Each operation has the interface the session calls and does
// nothing visible.
class SessionPartsStandIn {
public:
    // The call's files: read again after the list changed, and the library
    // of what was read, within a budget of characters.
    void readFiles();
    QCoro::Task<CallLibrary> currentLibrary(qsizetype budget);

    // The system prompt of a call.
    QString rules(const QString& language, const QStringList& pair, const QString& brief, const QString& files,
                  const std::optional<QString>& cuesIn, const QString& talk, const QString& whoIAm,
                  const std::optional<PrompterWork>& work) const;

    // Answer text of a turn, as it streams and when it is complete.
    void streamed(int turn, const QString& text, bool final);
    // The filler line that holds the place of a late answer.
    void bridge(int turn);
    // Replacing a back-end that does not answer, and ending that.
    void rescue(const QString& reason);
    void endRescue();

    // Script mode.
    QCoro::Task<> startScript();
    void endScript();
};
