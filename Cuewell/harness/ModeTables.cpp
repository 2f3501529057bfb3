/*
 * Decides from environment variables whether the process runs as a harness, and in which mode.
 * Each table is walked from the top, and the first row whose variable is present and whose
 * condition holds is taken, so the order of the rows is their priority. A console condition also
 * fills the choice with what its mode needs, for which it may read a file or ask the computer
 * through Facts. Nothing found is kept between calls: each question walks the tables anew.
 */
#include "Cuewell/harness/ModeTables.h"

#include "Platform/audio/SoundFile.h"
#include "Platform/speech/SpeechModels.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

using Choice = ModeTables::ConsoleChoice;

// A console row's condition: reads what the mode needs into the choice, or
// answers false to pass the row over.
using ConsoleCondition =
    std::function<bool(const QString& value, const QProcessEnvironment&, const ModeTables::Facts&, Choice&)>;

struct ConsoleRow {
    QString variable;
    ModeTables::ConsoleMode mode;
    ModeTables::Preparation preparation;
    ConsoleCondition condition;
};

using InAppCondition = std::function<bool(const QString& value, const QProcessEnvironment&)>;

struct InAppRow {
    QString variable;
    ModeTables::InAppMode mode;
    InAppCondition condition;
};

// Gives nothing for an empty path, a file that doesn't open or bytes that are not valid UTF-8. An
// empty file is still a text, the empty one.
std::optional<QString> textOf(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder only decodes while its result is turned into a QString, so the type is spelled
    // out here; with `auto` the error check below would run before any decoding.
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

// The style checks take the whole pair variable as the user's language.
QStringList ownLanguage(const QProcessEnvironment& environment) {
    // "en-US,tr-TR" gives one entry with the comma in it, unlike hearingLanguages. The default
    // serves an absent variable only; one that is present but empty gives one empty entry.
    return {environment.value(u"CUEWELL_PAIR"_s, u"en-US"_s)};
}

// Keeps an absent variable apart from an empty one, for which QProcessEnvironment::value gives an
// empty string alike.
std::optional<QString> valueOf(const QProcessEnvironment& environment, const QString& name) {
    if (!environment.contains(name)) {
        return std::nullopt;
    }
    return environment.value(name);
}

// The list is built on the first call and lives as long as the process, so the reference stays
// valid. The conditions capture nothing and take all they need as arguments.
const QList<ConsoleRow>& consoleRows() {
    using Mode = ModeTables::ConsoleMode;
    const auto always = [](const QString&, const QProcessEnvironment&, const ModeTables::Facts&, Choice&) {
        return true;
    };
    static const QList<ConsoleRow> rows{
        {u"CUEWELL_TESTCONNECT"_s, Mode::connectionCheck, {.fillsHooks = true}, always},
        {u"CUEWELL_SIGNIN"_s, Mode::signInCheck, {.unbuffered = true}, always},
        {u"CUEWELL_ASKSPEECH"_s, Mode::speechPermissionCheck, {}, always},
        {u"CUEWELL_TALK"_s,
         Mode::transcriptStyleCheck,
         {.fillsHooks = true},
         [](const QString& value, const QProcessEnvironment& environment, const ModeTables::Facts&, Choice& choice) {
             const auto text = textOf(value);
             // A text that can't be read passes the row over instead of ending the search: with a
             // bad path here and a good sound file in CUEWELL_SAY, the next row but none before it
             // is taken.
             if (!text) {
                 return false;
             }
             choice.text = *text;
             choice.languages = ownLanguage(environment);
             return true;
         }},
        {u"CUEWELL_SAY"_s,
         Mode::soundFileStyleCheck,
         {.fillsHooks = true},
         [](const QString& value, const QProcessEnvironment& environment, const ModeTables::Facts&, Choice& choice) {
             if (!platform::SoundFile::opens(value)) {
                 return false;
             }
             choice.path = value;
             choice.languages = ownLanguage(environment);
             return true;
         }},
        {u"CUEWELL_HEAR"_s,
         Mode::soundFileTranscription,
         {.unbuffered = true},
         [](const QString& value, const QProcessEnvironment& environment, const ModeTables::Facts& facts,
            Choice& choice) {
             // Asked only when CUEWELL_HEAR is present. An empty function counts as "no", since
             // calling it would throw, so default-made Facts pass this row over.
             if (!facts.hearsOnDevice || !facts.hearsOnDevice()) {
                 return false;
             }
             // The path is not tried here, unlike in the CUEWELL_SAY row, so a file that doesn't
             // open still takes this mode; hearFile reports such a file itself.
             choice.path = value;
             choice.languages = ModeTables::hearingLanguages(valueOf(environment, u"CUEWELL_PAIR"_s));
             return true;
         }},
    };
    return rows;
}

// A row's place is also the number that inApp gives out, so a row put in the middle renumbers
// those after it. The two CUEWELL_SETUP rows have opposite conditions: "talk" takes row 6 and any
// other value, the empty one too, takes row 7.
const QList<InAppRow>& inAppRows() {
    using Mode = ModeTables::InAppMode;
    const auto present = [](const QString&, const QProcessEnvironment&) { return true; };
    static const QList<InAppRow> rows{
        {u"CUEWELL_APPICON"_s, Mode::appIcon, present},
        {u"CUEWELL_SNAPSHOT"_s, Mode::snapshots, present},
        {u"CUEWELL_INTRO"_s, Mode::introduction, present},
        {u"CUEWELL_DEMO"_s, Mode::demonstration, present},
        {u"CUEWELL_FILM"_s, Mode::screenFilm, present},
        {u"CUEWELL_SETUP"_s, Mode::talkNotchCheck,
         [](const QString& value, const QProcessEnvironment&) { return value == u"talk"_s; }},
        {u"CUEWELL_SETUP"_s, Mode::setupWalk,
         [](const QString& value, const QProcessEnvironment&) { return value != u"talk"_s; }},
        {u"CUEWELL_PLACE"_s, Mode::placementWalk, present},
        {u"CUEWELL_LOWER"_s, Mode::panelReadout, present},
        {u"CUEWELL_WAYS"_s, Mode::giveWayWalk, present},
        {u"CUEWELL_WATER"_s, Mode::seeThroughFilm, present},
        {u"CUEWELL_CONNECT"_s, Mode::connectShots,
         [](const QString&, const QProcessEnvironment& environment) {
             // CUEWELL_CONNECT does nothing alone: one of these two must be present as well, with
             // whatever value. Otherwise the search goes on with the rows below.
             return environment.contains(u"CUEWELL_BARE"_s) || environment.contains(u"CUEWELL_COMPARE"_s);
         }},
        {u"CUEWELL_DROP"_s, Mode::fileDropCheck, present},
        {u"CUEWELL_BASICS"_s, Mode::basicInputChecks, present},
        {u"CUEWELL_WINDOWS"_s, Mode::windowWalk, present},
        {u"CUEWELL_FLOW"_s, Mode::deckToTalk, present},
        {u"CUEWELL_BREAK"_s, Mode::failureScenario, present},
        {u"CUEWELL_ASKS"_s, Mode::askBenchmark, present},
        {u"CUEWELL_UPDATE"_s, Mode::updateWalk, present},
        {u"CUEWELL_TOUR"_s, Mode::tour, present},
    };
    return rows;
}

}  // namespace

ModeTables::Facts ModeTables::Facts::thisComputer() {
    // The models are looked up when the function is called, not when the Facts are made, so runs
    // that never reach the transcription row don't pay for it.
    return {[] { return !platform::SpeechModels::installed().isEmpty(); }};
}

std::optional<ModeTables::ConsoleChoice> ModeTables::console(const QProcessEnvironment& environment,
                                                             const Facts& facts) {
    for (const ConsoleRow& row : consoleRows()) {
        if (!environment.contains(row.variable)) {
            continue;
        }
        // Made afresh for each row, so whatever a condition wrote before it answered false never
        // reaches a later row's choice.
        ConsoleChoice choice{row.variable, row.mode, row.preparation, {}, {}, {}};
        if (row.condition(environment.value(row.variable), environment, facts, choice)) {
            return choice;
        }
    }
    return std::nullopt;
}

std::optional<ModeTables::InAppChoice> ModeTables::inApp(const QProcessEnvironment& environment) {
    const auto& rows = inAppRows();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const InAppRow& row = rows[index];
        if (!environment.contains(row.variable)) {
            continue;
        }
        const QString value = environment.value(row.variable);
        if (row.condition(value, environment)) {
            // Rows are counted from 1: the tour, last at index 19, is row 20.
            return InAppChoice{int(index) + 1, row.variable, row.mode, value};
        }
    }
    return std::nullopt;
}

// The in-app table is asked only when no console row is taken. The console conditions run in full,
// so this may open the transcript or the sound file.
bool ModeTables::anyTaken(const QProcessEnvironment& environment, const Facts& facts) {
    return console(environment, facts) || inApp(environment);
}

// The two picture modes lead their table and need only their variable, so either of them present
// makes this true whatever other in-app variables are set. Moving them down would change that.
bool ModeTables::drawsPictures(const QProcessEnvironment& environment) {
    const auto mode = inApp(environment);
    return mode && (mode->mode == InAppMode::appIcon || mode->mode == InAppMode::snapshots);
}

QStringList ModeTables::consoleVariables() {
    QStringList variables;
    for (const ConsoleRow& row : consoleRows()) {
        variables.append(row.variable);
    }
    return variables;
}

QStringList ModeTables::inAppVariables() {
    QStringList variables;
    for (const InAppRow& row : inAppRows()) {
        // CUEWELL_SETUP stands in two rows, so 20 rows give 19 names.
        if (!variables.contains(row.variable)) {
            variables.append(row.variable);
        }
    }
    return variables;
}

// Never gives an empty list, which engineFor relies on when it takes the first language.
// "de-DE,,fr-FR" gives two languages, "," gives the default pair, and "en-US, tr-TR" keeps the
// space before "tr-TR".
QStringList ModeTables::hearingLanguages(const std::optional<QString>& pair) {
    static const QStringList fallback{u"en-US"_s, u"tr-TR"_s};
    if (!pair) {
        return fallback;
    }
    const QStringList pieces = pair->split(u',', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? fallback : pieces;
}
