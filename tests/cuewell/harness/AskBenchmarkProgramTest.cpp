// The ask and explain benchmarks as a user starts them: the real program,
// inside the application, against a local fake of Claude's API with the
// test run's own keyring, on the real clock.

#include "HarnessFiles.h"
#include "HarnessProcess.h"
#include "Platform/keychain/SecretServiceKeyStore.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Await.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using harnesstests::Ran;
using harnesstests::runProgram;
using harnesstests::writeFile;

namespace askprogram {

const QString keyService = QStringLiteral("app.cuewell.keys");
const QString claudeKey = QStringLiteral("sk-ant-api03-harness-test-key-0000000000");

// The conversation of a request to the API, without its system prompt.
QByteArray messages(const fakes::FakeSSEServer::Request& request) {
    return QJsonDocument(request.json()["messages"].toArray()).toJson(QJsonDocument::Compact);
}

class AskBenchmarkProgram : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SecretServiceKeyStore store;
        ASSERT_TRUE(
            testsupport::await(store.write(keyService, QStringLiteral("claude"), claudeKey.toUtf8(), "Claude")).ok());
        api.replyTo = [](const fakes::FakeSSEServer::Request& request) {
            QStringList pieces{QStringLiteral("Our warranty "), QStringLiteral("lasts two years.")};
            if (messages(request).contains("EXPLAIN")) {
                pieces = {QStringLiteral("WANT: the warranty\n"), QStringLiteral("WHY: they compare\nSAY: Two years.")};
            }
            return fakes::FakeSSEServer::Reply{200, "text/event-stream", fakes::anthropicStream(pieces)};
        };
        QDir().mkpath(folder.filePath(QStringLiteral("big")));
        harnesstests::writePdf(folder.filePath(QStringLiteral("big/offer.pdf")),
                               {QStringLiteral("Every machine has a two-year warranty covering parts.")});
        harnesstests::writeDocx(folder.filePath(QStringLiteral("big/service.docx")),
                                {QStringLiteral("Service visits happen within two working days.")});
        harnesstests::writeDocx(folder.filePath(QStringLiteral("big/beans.docx")),
                                {QStringLiteral("Beans are roasted every week.")});
        writeFile(folder.filePath(QStringLiteral("q.json")),
                  R"([["en", "How long is the warranty and what does it cover?", ["two years"]],
                      ["tr", "Servis ne kadar sürede gelir?", ["two working days"]]])");
    }
    void TearDown() override {
        platform::SecretServiceKeyStore store;
        (void)testsupport::await(store.remove(keyService, QStringLiteral("claude")));
    }

    Ran benchmark(QList<std::pair<QString, QString>> variables) {
        variables.append({{"CUEWELL_ASKS", folder.path()},
                          {"QT_QPA_PLATFORM", "offscreen"},
                          {"TAVRO_CLAUDE_BASE_URL", api.url().toString()}});
        return runProgram(variables);
    }

    fakes::FakeSSEServer api;
    QTemporaryDir folder;
};

TEST_F(AskBenchmarkProgram, TimesTheLinkedModelsAndKeepsTheirAnswers) {
    const QString out = folder.filePath(QStringLiteral("results.json"));
    const Ran ran = benchmark({{"CUEWELL_MODELS", "sonnet,haiku:x:high"}, {"CUEWELL_OUT", out}});
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.code, 0) << ran.out.constData() << ran.err.constData();
    const QStringList lines = ran.lines();
    ASSERT_EQ(lines.size(), 1 + 2 * (2 + 4)) << ran.out.constData();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^3 files, \d+ characters, whole$)")).match(lines[0]).hasMatch());
    const QRegularExpression summary(QStringLiteral(
        R"(^Claude (Sonnet|Haiku) (instant|assist) first \d+\.\d\d \(worst \d+\.\d\d\) whole \d+\.\d\d right 1/2$)"));
    for (const int at : {1, 2, 7, 8}) {
        EXPECT_TRUE(summary.match(lines[at]).hasMatch()) << lines[at].toStdString();
    }
    EXPECT_EQ(lines[3], QStringLiteral("   BAD [instant] Servis ne kadar sürede gelir?"));
    EXPECT_EQ(lines[4], QStringLiteral("        Our warranty lasts two years."));

    // Each question went to the API as the call's message, with the files
    // whole in the system prompt.
    int asked = 0;
    for (const auto& request : api.requests()) {
        if (messages(request).contains("Them: ")) {
            ++asked;
            EXPECT_TRUE(request.body.contains("two-year warranty"));
        }
    }
    EXPECT_EQ(asked, 8);

    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray results = QJsonDocument::fromJson(file.readAll()).array();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].toObject()["id"].toString(), QStringLiteral("haiku:x:high"));
    EXPECT_EQ(results[1].toObject()["effort"].toString(), QStringLiteral("high"));
    EXPECT_EQ(results[0].toObject()["answers"].toArray().size(), 4);
    EXPECT_TRUE(results[0].toObject()["answers"].toArray()[0].toObject()["right"].toBool());
}

TEST_F(AskBenchmarkProgram, AResultsFileThatCannotBeWrittenIsSaidAndTheRunFails) {
    const QString out = folder.filePath(QStringLiteral("gone/results.json"));
    const Ran ran = benchmark({{"CUEWELL_MODELS", "sonnet,haiku"}, {"CUEWELL_OUT", out}});
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.code, 1) << ran.out.constData();
    EXPECT_TRUE(ran.err.contains(
        (QStringLiteral("results not saved to ") + out + QStringLiteral(": No such file or directory\n")).toUtf8()))
        << ran.err.constData();
    // Sonnet's summaries were printed; Haiku was never asked.
    EXPECT_EQ(ran.lines().filter(QStringLiteral("Claude Sonnet ")).size(), 2) << ran.out.constData();
    EXPECT_EQ(ran.lines().filter(QStringLiteral("Claude Haiku ")).size(), 0) << ran.out.constData();
    int asked = 0;
    for (const auto& request : api.requests()) {
        asked += messages(request).contains("Them: ") ? 1 : 0;
    }
    EXPECT_EQ(asked, 4);
}

TEST_F(AskBenchmarkProgram, SaidLinesAreExplainedByEachModel) {
    const QString said = writeFile(folder.filePath(QStringLiteral("said.txt")), "How long is the warranty?\n");
    const Ran ran = benchmark({{"CUEWELL_MODELS", "sonnet"}, {"CUEWELL_SAIDLINES", said}});
    ASSERT_TRUE(ran.finished) << ran.err.constData();
    EXPECT_EQ(ran.code, 0) << ran.err.constData();
    const QStringList lines = ran.lines();
    ASSERT_EQ(lines.size(), 3) << ran.out.constData();
    const QRegularExpression explained(QStringLiteral(
        R"(^Claude Sonnet explain first \d+\.\d whole \d+\.\d \(want: "the warranty", why: "they compare", say: "Two years\."\) RAW "WANT: the warranty\\nWHY: they compare\\nSAY: Two years\."$)"));
    EXPECT_TRUE(explained.match(lines[1]).hasMatch()) << lines[1].toStdString();
    EXPECT_TRUE(explained.match(lines[2]).hasMatch()) << lines[2].toStdString();
    int explainAsks = 0;
    for (const auto& request : api.requests()) {
        explainAsks += messages(request).contains("Them: How long is the warranty?") ? 1 : 0;
    }
    EXPECT_EQ(explainAsks, 2);
}

}  // namespace askprogram
