#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

// The answers the user handed to the AI for teammates' waiting messages,
// kept for the program's run by project and message id, so a thread view
// made anew does not offer an answered message's buttons again (which
// would send a second instruction). An answer is never taken back.
class MastersAnswers {
public:
    // The one book of the program's run.
    static MastersAnswers& shared();

    // "agree" or "decline", or none when the message was not answered.
    std::optional<QString> told(const QString& project, const QString& messageId) const;
    // Records the first answer only.
    void record(const QString& project, const QString& messageId, const QString& word);

private:
    QHash<std::pair<QString, QString>, QString> answers_;
};
