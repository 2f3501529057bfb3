#pragma once

#include <QString>
#include <QStringList>

// Holds the place of the transcript lines and the turn detection, which are
// not built yet. The hearing
// of the call hands them what it hears; each operation has the interface the
// session calls and does nothing visible.
class TranscriptStandIn {
public:
    // A finished phrase of the other side, and its unfinished words.
    void theySaid(const QString& text);
    void callPartial(const QString& text);
    // A finished phrase of the user, from the on-device ear or the cloud.
    void iSaid(const QString& text);
    void scribeSaid(const QString& text);
    void scribeHears(const QString& text);
    // Sends the call instruction that waited for an answer to end.
    void askCall();
    // The turn check of every heartbeat.
    void checkTurn();
};
