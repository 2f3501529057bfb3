#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The two tables of the built-in test harness: the console modes, which the
// program's entry looks at before any application object exists, and the
// in-app modes, which the end of launching looks at. Each row names its
// variable, the condition under which it is taken (a row whose condition
// fails is passed over), what is prepared before its work and the mode it
// starts. Resolving a table is a pure function of the environment.
class ModeTables {
public:
    enum class ConsoleMode {
        connectionCheck,
        signInCheck,
        speechPermissionCheck,
        transcriptStyleCheck,
        soundFileStyleCheck,
        soundFileTranscription
    };

    // What is prepared before a console mode's work starts.
    struct Preparation {
        // The prompter's host hooks are filled, so the mode reaches the AI
        // the application would use.
        bool fillsHooks = false;
        // Standard output is made unbuffered.
        bool unbuffered = false;
    };

    // A console row that was taken, with what its condition read.
    struct ConsoleChoice {
        QString variable;
        ConsoleMode mode = ConsoleMode::connectionCheck;
        Preparation preparation;
        // The transcript check's text, read from its file.
        QString text;
        // The sound file of the style and transcription checks.
        QString path;
        // The languages: the user's own one for the style checks, the list
        // the transcription check hears in.
        QStringList languages;
    };

    // What the conditions ask of this computer.
    struct Facts {
        // Whether speech is turned into text on this computer for some
        // language.
        std::function<bool()> hearsOnDevice;
        static Facts thisComputer();
    };

    enum class InAppMode {
        appIcon,
        snapshots,
        introduction,
        demonstration,
        screenFilm,
        talkNotchCheck,
        setupWalk,
        placementWalk,
        panelReadout,
        giveWayWalk,
        seeThroughFilm,
        connectShots,
        fileDropCheck,
        basicInputChecks,
        windowWalk,
        deckToTalk,
        failureScenario,
        askBenchmark,
        updateWalk,
        tour
    };

    // An in-app row that was taken: its number in the table (1 to 20), its
    // variable and that variable's value.
    struct InAppChoice {
        int row = 0;
        QString variable;
        InAppMode mode = InAppMode::appIcon;
        QString value;
        bool operator==(const InAppChoice&) const = default;
    };

    // The first console row whose variable is present and whose condition
    // holds; none when the application should start.
    static std::optional<ConsoleChoice> console(const QProcessEnvironment& environment,
                                                const Facts& facts = Facts::thisComputer());
    // The first in-app row whose variable is present and whose condition
    // holds; none for a normal start.
    static std::optional<InAppChoice> inApp(const QProcessEnvironment& environment);
    // Whether any row of either table is taken: the process then runs as the
    // harness.
    static bool anyTaken(const QProcessEnvironment& environment, const Facts& facts = Facts::thisComputer());
    // Whether the in-app row taken draws pictures of the application's
    // views into files: such a run draws offscreen and keeps nothing of the
    // user's (no settings, no keys).
    static bool drawsPictures(const QProcessEnvironment& environment);

    // The variables of the console rows and of the in-app rows, in the
    // order they are looked at (a variable that two rows test is listed
    // once).
    static QStringList consoleVariables();
    static QStringList inAppVariables();

    // The transcription check's languages: the value cut at commas, empty
    // pieces dropped, not trimmed; the default pair when absent or when
    // nothing is left.
    static QStringList hearingLanguages(const std::optional<QString>& pair);
};
