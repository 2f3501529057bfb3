#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Holds the place of the session's parts that are not built yet: script
// mode and the answers to questions from the room during a talk. Each
// operation has the interface the session calls and does nothing visible.
class SessionPartsStandIn {
public:
    // Script mode, and the return to the script after an answer to the
    // room.
    QCoro::Task<> startScript();
    void endScript();
    void backToScript();
    // Answers a question the room just asked during a talk.
    void answerInTalk();
};
