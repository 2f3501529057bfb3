#pragma once

#include <QCoro/QCoroTask>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

class Prompter;
class TalkShow;
class Works;

// The first half of the deck-to-talk scenario's card branch: the talk
// takes the prepared flow ("CUEWELL_WITH") and a second file
// ("CUEWELL_THEN"), the deck card is pictured, and with a documents folder
// ("CUEWELL_FILES") the works are checked against it: two sample works whose
// briefs follow the current work, the work editor and the work row
// pictured, the AI's look at the folder ("CUEWELL_ASK", "pricing" unless
// given), the search of the folder as of this computer's usual places, a work
// of the folder's zip archives and the documents read as a call reads them.
// The works it makes are removed again. Pictures go to the folder of
// "CUEWELL_CARD". GUI thread only.
class CardBranch {
public:
    using Say = std::function<void(const QString&)>;

    struct Parts {
        Prompter& prompter;
        TalkShow& show;
        Works& works;
    };

    static inline const QString firstWork = QStringLiteral("Ferlo");
    static inline const QString firstNotes = QStringLiteral("Coffee machines for offices. I'm the founder.");
    static inline const QString secondWork = QStringLiteral("Harborstead");
    static inline const QString zipWork = QStringLiteral("Brackwell");
    static inline const QString plainBrief = QStringLiteral("plain");
    static inline const QString workBrief = QStringLiteral("Close the pilot");
    static inline const QString defaultAsk = QStringLiteral("pricing");
    // The characters of the documents read whole at most.
    static constexpr qsizetype wholeBudget = 260'000;

    // The card and, with a documents folder, the works part.
    static QCoro::Task<> run(Parts parts, QProcessEnvironment environment, Say say);
};
