// The harness's console modes as a user starts them: the real program, with
// no display, against a local fake of Claude's API, the test run's own
// keyring and a fake Claude tool on the search path.

#include "HarnessFiles.h"
#include "HarnessProcess.h"
#include "Platform/keychain/SecretServiceKeyStore.h"
#include "Platform/speech/SpeechModels.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Await.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using harnesstests::Ran;
using harnesstests::runProgram;
using harnesstests::writeFile;

namespace {

const QString keyService = QStringLiteral("app.cuewell.keys");
const QString claudeKey = QStringLiteral("sk-ant-api03-harness-test-key-0000000000");

std::optional<QByteArray> storedKey(const QString& account) {
    platform::SecretServiceKeyStore store;
    const auto read = testsupport::await(store.read(keyService, account));
    return read.ok() ? read.value() : std::nullopt;
}

class ConsoleChecks : public ::testing::Test {
protected:
    void SetUp() override {
        api.replyTo = [this](const fakes::FakeSSEServer::Request& request) {
            if (request.header("x-api-key") != claudeKey.toUtf8()) {
                return fakes::FakeSSEServer::Reply{401, "application/json", {R"({"type":"error"})"}};
            }
            return fakes::FakeSSEServer::Reply{200, "text/event-stream", fakes::anthropicStream({answer})};
        };
    }
    void TearDown() override {
        platform::SecretServiceKeyStore store;
        (void)testsupport::await(store.remove(keyService, QStringLiteral("claude")));
    }

    static void linkClaudeByKey() {
        platform::SecretServiceKeyStore store;
        ASSERT_TRUE(
            testsupport::await(store.write(keyService, QStringLiteral("claude"), claudeKey.toUtf8(), "Claude")).ok());
    }

    QString api_url() const { return api.url().toString(); }

    // The fake Claude tool, found on the search path; it fails before its
    // page when asked to.
    QString signInTool(bool fails = false) {
        const QString folder = tools.filePath(QStringLiteral("bin"));
        QDir().mkpath(folder);
        QFile::link(QStringLiteral(TAVRO_HARNESS_FAKES "/signin-claude"), folder + QStringLiteral("/claude"));
        const QJsonObject settings{{"log", tools.filePath(QStringLiteral("signin.log"))}, {"fail", fails}};
        writeFile(folder + QStringLiteral("/signin.json"), QJsonDocument(settings).toJson());
        return folder;
    }

    QList<QJsonObject> signInLog() const {
        QFile file(tools.filePath(QStringLiteral("signin.log")));
        QList<QJsonObject> entries;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty()) {
                    entries.append(QJsonDocument::fromJson(line).object());
                }
            }
        }
        return entries;
    }

    fakes::FakeSSEServer api;
    QString answer = QStringLiteral("Ready.");
    QTemporaryDir tools;
};

TEST_F(ConsoleChecks, TheConnectionCheckAsksEveryLinkedProvider) {
    linkClaudeByKey();
    const Ran ran = runProgram({{"CUEWELL_TESTCONNECT", ""}, {"TAVRO_CLAUDE_BASE_URL", api_url()}});
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.status, QProcess::NormalExit);
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    ASSERT_EQ(ran.lines().size(), 1) << ran.out.constData();
    // The variable's program took the key, and the line says so.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^claude key ok\("Works — the program at )") +
                                   QRegularExpression::escape(api_url()) +
                                   QStringLiteral(R"( took the key and answered in \d+\.\d s"\)$)"))
                    .match(ran.lines().first())
                    .hasMatch())
        << ran.out.constData();
    // The question reached the provider with the user's key.
    ASSERT_FALSE(api.requests().isEmpty());
    EXPECT_EQ(api.requests().first().header("x-api-key"), claudeKey.toUtf8());
}

TEST_F(ConsoleChecks, TheConnectionCheckPrintsNothingWhenNothingIsLinked) {
    const Ran ran = runProgram({{"CUEWELL_TESTCONNECT", "1"}, {"TAVRO_CLAUDE_BASE_URL", api_url()}});
    ASSERT_TRUE(ran.finished);
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    EXPECT_EQ(ran.out, "");
    EXPECT_TRUE(api.requests().isEmpty());
}

TEST_F(ConsoleChecks, TheSignInCheckDrivesBothWaysBackWithMadeUpCodes) {
    const Ran ran = runProgram({{"CUEWELL_SIGNIN", ""}}, signInTool());
    ASSERT_TRUE(ran.finished) << ran.out.constData();
    EXPECT_EQ(ran.code, 0) << ran.out.constData() << ran.err.constData();
    const QStringList lines = ran.lines();
    ASSERT_EQ(lines.size(), 5) << ran.out.constData();
    const QRegularExpression page(
        QStringLiteral(R"(^page: claude\.ai comes back to http://127\.0\.0\.1:\d+/callback \| phase waiting$)"));
    EXPECT_TRUE(page.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("came back: failed(\""))) << lines[1].toStdString();
    EXPECT_TRUE(page.match(lines[2]).hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("code page: claude.ai (THE SAME) field shown: true"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("typed code: failed(\""))) << lines[4].toStdString();
    EXPECT_FALSE(ran.out.contains("signed in?!"));

    // The browser pass came back with the made-up code and the page's
    // state; the typed pass typed the made-up code; the tool ran in the
    // harness's home, not the user's.
    const QList<QJsonObject> log = signInLog();
    const auto callback =
        std::find_if(log.begin(), log.end(), [](const QJsonObject& e) { return e.contains("callback"); });
    ASSERT_NE(callback, log.end());
    EXPECT_EQ((*callback)["code"].toString(), "made-up");
    EXPECT_EQ((*callback)["state"].toString(), "st4te");
    const auto typed = std::find_if(log.begin(), log.end(), [](const QJsonObject& e) { return e.contains("typed"); });
    ASSERT_NE(typed, log.end());
    EXPECT_EQ((*typed)["typed"].toString(), "made-up#code");
    for (const QJsonObject& entry : log) {
        if (entry.contains("home")) {
            EXPECT_NE(entry["home"].toString(), QDir::homePath());
            EXPECT_TRUE(entry["home"].toString().contains(QStringLiteral("/harness-")));
        }
    }
}

TEST_F(ConsoleChecks, ASignInThatFailsBeforeItsPageEndsWithNoPage) {
    const Ran ran = runProgram({{"CUEWELL_SIGNIN", ""}}, signInTool(true));
    ASSERT_TRUE(ran.finished);
    EXPECT_EQ(ran.code, 1);
    ASSERT_EQ(ran.lines().size(), 1) << ran.out.constData();
    EXPECT_TRUE(ran.lines().first().startsWith(QStringLiteral("NO PAGE failed(\""))) << ran.out.constData();
}

TEST_F(ConsoleChecks, TheSpeechCheckSaysWhetherThisComputerHearsSpeech) {
    const Ran ran = runProgram({{"CUEWELL_ASKSPEECH", ""}});
    ASSERT_TRUE(ran.finished);
    EXPECT_EQ(ran.code, 0);
    const int status = platform::SpeechModels::installed().isEmpty() ? 2 : 3;
    EXPECT_EQ(ran.out, QStringLiteral("speech asked; status %1\n").arg(status).toUtf8());
}

TEST_F(ConsoleChecks, TheTranscriptCheckPrintsTheStyleTheAIWrote) {
    linkClaudeByKey();
    answer = QStringLiteral("You speak in short, warm sentences and ask before you answer.");
    const QString transcript = writeFile(tools.filePath(QStringLiteral("said.txt")),
                                         "Well, I think we should start small. What do you need first?");
    const Ran ran = runProgram({{"CUEWELL_TALK", transcript}, {"TAVRO_CLAUDE_BASE_URL", api_url()}});
    ASSERT_TRUE(ran.finished);
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    const QStringList lines = ran.lines();
    ASSERT_GE(lines.size(), 2) << ran.out.constData();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d+\.\d s$)")).match(lines[0]).hasMatch()) << ran.out.constData();
    EXPECT_TRUE(ran.out.contains(answer.toUtf8())) << ran.out.constData();
    EXPECT_FALSE(ran.out.contains("NOTE ")) << ran.out.constData();
    // The transcript went to the AI.
    ASSERT_FALSE(api.requests().isEmpty());
    EXPECT_TRUE(api.requests().last().body.contains("start small"));
}

TEST_F(ConsoleChecks, TheSoundFileCheckOfSilenceHearsNoWords) {
    linkClaudeByKey();
    const QString silence = writeFile(tools.filePath(QStringLiteral("silence.wav")), harnesstests::silentWave(1.0));
    const Ran ran = runProgram({{"CUEWELL_SAY", silence}, {"TAVRO_CLAUDE_BASE_URL", api_url()}});
    ASSERT_TRUE(ran.finished);
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    EXPECT_TRUE(ran.out.startsWith("HEARD 0 words: \nNOTE ")) << ran.out.constData();
    EXPECT_TRUE(ran.out.contains("\nTALK\n")) << ran.out.constData();
}

TEST_F(ConsoleChecks, AHarnessRunLeavesTheUsersFilesAndKeysAsTheyWere) {
    linkClaudeByKey();
    const QString settingsFile =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tavro dev/Tavro dev.conf"));
    QDir().mkpath(QFileInfo(settingsFile).path());
    const QByteArray settings = "[prompter]\nlanguage=de-DE\ntalk=My own words.\n\n[cuewell]\nonboarded=true\n";
    writeFile(settingsFile, settings);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Tavro dev");
    const auto leftovers = [&] {
        QStringList found;
        for (const QString& folder : {runtime, QDir::tempPath()}) {
            found += QDir(folder).entryList({QStringLiteral("pellory-*"), QStringLiteral("harness-*")},
                                            QDir::Dirs | QDir::NoDotAndDotDot);
        }
        return found;
    };
    const QStringList before = leftovers();

    const QString transcript = writeFile(tools.filePath(QStringLiteral("said.txt")), "Hello there, nice to meet you.");
    answer = QStringLiteral("Short and friendly.");
    for (const auto& variables : QList<QList<std::pair<QString, QString>>>{
             {{"CUEWELL_TALK", transcript}, {"CUEWELL_PAIR", "tr-TR"}, {"TAVRO_CLAUDE_BASE_URL", api_url()}},
             {{"CUEWELL_TESTCONNECT", ""}, {"TAVRO_CLAUDE_BASE_URL", api_url()}}}) {
        const Ran ran = runProgram(variables);
        ASSERT_TRUE(ran.finished);
        EXPECT_EQ(ran.code, 0) << ran.err.constData();
    }
    // The style the run learnt stayed in its own home.
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), settings);
    EXPECT_EQ(storedKey(QStringLiteral("claude")), claudeKey.toUtf8());
    for (const char* account : {"openai", "gemini", "elevenlabs"}) {
        EXPECT_EQ(storedKey(QString::fromLatin1(account)), std::nullopt) << account;
    }
    EXPECT_EQ(leftovers(), before);
}

}  // namespace
