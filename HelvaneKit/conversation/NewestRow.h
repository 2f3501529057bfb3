#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QList>

// The row of the newest message of a list that passes a test, -1 with
// none, kept as rows are appended, changed and removed, so that a reader
// does not walk back over a long run of messages that fail it on every
// change. Each call follows the change it names, on the list as it is now.
class NewestRow {
public:
    using Messages = QList<ConversationMessage>;
    using Test = bool (*)(const ConversationMessage&);

    explicit NewestRow(Test test) : test_(test) {}

    qsizetype row() const { return row_; }

    void appended(const Messages& messages);
    void changed(const Messages& messages, qsizetype row);
    void removed(const Messages& messages, qsizetype row);

private:
    // The newest passing row at or before `from`: every later row fails.
    void findFrom(const Messages& messages, qsizetype from);

    Test test_;
    qsizetype row_ = -1;
};
