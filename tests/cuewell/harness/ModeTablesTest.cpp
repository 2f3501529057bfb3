// Which harness mode the environment asks for: console rows in their order
// and with their conditions, in-app rows in theirs.

#include "Cuewell/harness/ModeTables.h"
#include "HarnessFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using harnesstests::silentWave;
using harnesstests::writeFile;

namespace {

QProcessEnvironment with(const QList<std::pair<QString, QString>>& variables) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    return environment;
}

const ModeTables::Facts hears{[] { return true; }};
const ModeTables::Facts hearsNothing{[] { return false; }};

std::optional<QString> consoleVariable(const QProcessEnvironment& environment, const ModeTables::Facts& facts = hears) {
    const auto choice = ModeTables::console(environment, facts);
    return choice ? std::optional(choice->variable) : std::nullopt;
}

std::optional<int> inAppRow(const QProcessEnvironment& environment) {
    const auto choice = ModeTables::inApp(environment);
    return choice ? std::optional(choice->row) : std::nullopt;
}

}  // namespace

TEST(ModeTables, TheFirstConsoleRowWhoseConditionHoldsTakesOver) {
    QTemporaryDir folder;
    const QString text = writeFile(folder.filePath("talk.txt"), "Good morning, everyone.");
    const QString binary = writeFile(folder.filePath("talk.bin"), QByteArray("\xff\xfe\x00\xc3\x28", 5));
    const QString wave = writeFile(folder.filePath("voice.wav"), silentWave());
    const QString gone = folder.filePath("gone.txt");

    const struct {
        QList<std::pair<QString, QString>> set;
        std::optional<QString> taken;
    } cases[] = {
        {{}, std::nullopt},
        {{{"CUEWELL_HEAR", ""}, {"CUEWELL_SIGNIN", "1"}}, "CUEWELL_SIGNIN"},
        {{{"CUEWELL_TESTCONNECT", ""}, {"CUEWELL_SIGNIN", "1"}}, "CUEWELL_TESTCONNECT"},
        {{{"CUEWELL_TESTCONNECT", ""}, {"CUEWELL_HEAR", wave}}, "CUEWELL_TESTCONNECT"},
        {{{"CUEWELL_ASKSPEECH", "no"}, {"CUEWELL_TALK", text}}, "CUEWELL_ASKSPEECH"},
        {{{"CUEWELL_TALK", text}}, "CUEWELL_TALK"},
        // A file that is not UTF-8 text, or no file at all, is passed over.
        {{{"CUEWELL_TALK", binary}}, std::nullopt},
        {{{"CUEWELL_TALK", gone}, {"CUEWELL_HEAR", "1"}}, "CUEWELL_HEAR"},
        {{{"CUEWELL_TALK", gone}, {"CUEWELL_SAY", wave}}, "CUEWELL_SAY"},
        {{{"CUEWELL_SAY", wave}}, "CUEWELL_SAY"},
        {{{"CUEWELL_SAY", text}}, std::nullopt},
        // The transcription check opens its file itself, and says so.
        {{{"CUEWELL_HEAR", gone}}, "CUEWELL_HEAR"},
        // Names are compared exactly.
        {{{"cuewell_signin", "1"}, {"CUEWELL_SIGNIN ", "1"}}, std::nullopt},
    };
    for (const auto& [set, taken] : cases) {
        EXPECT_EQ(consoleVariable(with(set)), taken) << (set.isEmpty() ? QString() : set.first().first).toStdString();
    }
}

TEST(ModeTables, HearingIsPassedOverWithoutASpeechModel) {
    EXPECT_EQ(consoleVariable(with({{"CUEWELL_HEAR", "a.wav"}}), hearsNothing), std::nullopt);
    EXPECT_EQ(consoleVariable(with({{"CUEWELL_HEAR", "a.wav"}}), {}), std::nullopt);
    EXPECT_FALSE(ModeTables::anyTaken(with({{"CUEWELL_HEAR", "a.wav"}}), hearsNothing));
    EXPECT_TRUE(ModeTables::anyTaken(with({{"CUEWELL_HEAR", "a.wav"}}), hears));
}

TEST(ModeTables, ConsoleRowsCarryWhatTheirModesNeed) {
    QTemporaryDir folder;
    const QString text = writeFile(folder.filePath("talk.txt"), "Günaydın herkese.");
    const QString wave = writeFile(folder.filePath("voice.wav"), silentWave());

    const auto talk = ModeTables::console(with({{"CUEWELL_TALK", text}, {"CUEWELL_PAIR", "tr-TR,en-US"}}), hears);
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->mode, ModeTables::ConsoleMode::transcriptStyleCheck);
    EXPECT_EQ(talk->text, QStringLiteral("Günaydın herkese."));
    // The style checks take the whole value as the user's language.
    EXPECT_EQ(talk->languages, QStringList{"tr-TR,en-US"});
    EXPECT_TRUE(talk->preparation.fillsHooks);
    EXPECT_FALSE(talk->preparation.unbuffered);

    const auto say = ModeTables::console(with({{"CUEWELL_SAY", wave}}), hears);
    ASSERT_TRUE(say);
    EXPECT_EQ(say->path, wave);
    EXPECT_EQ(say->languages, QStringList{"en-US"});

    const auto hear = ModeTables::console(with({{"CUEWELL_HEAR", wave}, {"CUEWELL_PAIR", "de-DE"}}), hears);
    ASSERT_TRUE(hear);
    EXPECT_EQ(hear->mode, ModeTables::ConsoleMode::soundFileTranscription);
    EXPECT_EQ(hear->languages, QStringList{"de-DE"});
    EXPECT_TRUE(hear->preparation.unbuffered);
    EXPECT_FALSE(hear->preparation.fillsHooks);

    const auto connect = ModeTables::console(with({{"CUEWELL_TESTCONNECT", ""}}), hears);
    ASSERT_TRUE(connect);
    EXPECT_TRUE(connect->preparation.fillsHooks);
    const auto signIn = ModeTables::console(with({{"CUEWELL_SIGNIN", ""}}), hears);
    ASSERT_TRUE(signIn);
    EXPECT_TRUE(signIn->preparation.unbuffered);
    EXPECT_FALSE(signIn->preparation.fillsHooks);
}

TEST(ModeTables, HearingLanguagesAreCutAtCommas) {
    const QStringList pair{"en-US", "tr-TR"};
    EXPECT_EQ(ModeTables::hearingLanguages(std::nullopt), pair);
    EXPECT_EQ(ModeTables::hearingLanguages(QString("en-US")), QStringList{"en-US"});
    EXPECT_EQ(ModeTables::hearingLanguages(QString("de-DE,,fr-FR,")), (QStringList{"de-DE", "fr-FR"}));
    // Pieces are not trimmed.
    EXPECT_EQ(ModeTables::hearingLanguages(QString("en-US, tr-TR")), (QStringList{"en-US", " tr-TR"}));
    // Nothing left falls back to the default pair.
    EXPECT_EQ(ModeTables::hearingLanguages(QString(",")), pair);
    EXPECT_EQ(ModeTables::hearingLanguages(QString("")), pair);
}

TEST(ModeTables, InAppRowsInTheirOrder) {
    const struct {
        QList<std::pair<QString, QString>> set;
        std::optional<int> row;
    } cases[] = {
        {{}, std::nullopt},
        {{{"CUEWELL_TOUR", "1"}, {"CUEWELL_SNAPSHOT", "1"}}, 2},
        {{{"CUEWELL_UPDATE", ""}, {"CUEWELL_TOUR", "1"}}, 19},
        {{{"CUEWELL_APPICON", "/tmp/icons"}, {"CUEWELL_INTRO", ""}, {"CUEWELL_TOUR", ""}, {"CUEWELL_FLOW", "a"}}, 1},
        {{{"CUEWELL_SETUP", "talk"}}, 6},
        {{{"CUEWELL_SETUP", "Talk"}}, 7},
        {{{"CUEWELL_SETUP", " talk"}}, 7},
        {{{"CUEWELL_SETUP", ""}}, 7},
        // The connect shots need one of their companions; alone the walk
        // goes on.
        {{{"CUEWELL_CONNECT", "/tmp/shots"}}, std::nullopt},
        {{{"CUEWELL_CONNECT", "/tmp/shots"}, {"CUEWELL_DROP", "call"}}, 13},
        {{{"CUEWELL_CONNECT", "/tmp/shots"}, {"CUEWELL_BARE", ""}}, 12},
        {{{"CUEWELL_CONNECT", "/tmp/shots"}, {"CUEWELL_COMPARE", "1"}}, 12},
        // Companions are not modes.
        {{{"CUEWELL_COMPARE", "1"}, {"CUEWELL_OPEN", "1"}, {"CUEWELL_BARE", ""}}, std::nullopt},
        {{{"CUEWELL_FLOW", "a.pptx"}, {"CUEWELL_BREAK", "/docs"}}, 16},
        {{{"CUEWELL_WINDOWS", ""}, {"CUEWELL_BASICS", "doc.txt"}}, 14},
        {{{"CUEWELL_WINDOWS", ""}}, 15},
        // Console modes are not in-app modes.
        {{{"CUEWELL_HEAR", "1"}}, std::nullopt},
    };
    for (const auto& [set, row] : cases) {
        EXPECT_EQ(inAppRow(with(set)), row) << (set.isEmpty() ? QString() : set.first().first).toStdString();
    }
    const auto setup = ModeTables::inApp(with({{"CUEWELL_SETUP", "talk"}}));
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->mode, ModeTables::InAppMode::talkNotchCheck);
    EXPECT_EQ(setup->value, "talk");
}

TEST(ModeTables, TheIconSetAndTheScreensAreDrawnAsPicturesWhateverElseIsSet) {
    const struct {
        QList<std::pair<QString, QString>> set;
        bool pictures;
    } cases[] = {
        {{}, false},
        {{{"CUEWELL_APPICON", "/tmp/icons"}}, true},
        {{{"CUEWELL_APPICON", ""}}, true},
        {{{"CUEWELL_TOUR", ""}, {"CUEWELL_SNAPSHOT", "/tmp/shots"}, {"CUEWELL_APPICON", "/tmp/icons"}}, true},
        {{{"CUEWELL_SNAPSHOT", "/tmp/shots"}}, true},
        {{{"CUEWELL_SNAPSHOT", ""}, {"CUEWELL_TOUR", ""}}, true},
        {{{"CUEWELL_TOUR", ""}}, false},
        {{{"CUEWELL_TESTCONNECT", ""}}, false},
    };
    for (const auto& [set, pictures] : cases) {
        EXPECT_EQ(ModeTables::drawsPictures(with(set)), pictures)
            << (set.isEmpty() ? QString() : set.first().first).toStdString();
    }
}

TEST(ModeTables, VariablesAreLookedAtOnceEachInTheirOrder) {
    EXPECT_EQ(ModeTables::consoleVariables(), (QStringList{"CUEWELL_TESTCONNECT", "CUEWELL_SIGNIN", "CUEWELL_ASKSPEECH",
                                                           "CUEWELL_TALK", "CUEWELL_SAY", "CUEWELL_HEAR"}));
    const QStringList inApp = ModeTables::inAppVariables();
    EXPECT_EQ(inApp.size(), 19);
    EXPECT_EQ(inApp.first(), "CUEWELL_APPICON");
    EXPECT_EQ(inApp.last(), "CUEWELL_TOUR");
    EXPECT_EQ(inApp.indexOf("CUEWELL_WINDOWS"), inApp.indexOf("CUEWELL_BASICS") + 1);
    EXPECT_FALSE(inApp.contains("CUEWELL_COMPARE"));
    EXPECT_FALSE(ModeTables::anyTaken(with({{"CUEWELL_PAIR", "en-US"}, {"CUEWELL_OPEN", "1"}})));
}
