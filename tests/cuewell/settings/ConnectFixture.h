#pragma once

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "fakes/sse/FakeSSEServer.h"
#include "support/FakeClock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// A connect model's surroundings: the keychain (an in-memory one unless a
// test asks for the run's Secret Service), OpenAI's API played by a fake on
// 127.0.0.1, the host's factory of back-ends, a fake clock and a log file
// of the test's own.
class ConnectFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Keys go to the test run's Secret Service from here on.
    void useSecretService();

    // The next key test of OpenAI: the model list, then the warm-up answer
    // with the status; `took` is how long the provider seems to answer.
    void answerOpenAI(int status, std::chrono::milliseconds took = std::chrono::milliseconds(0));
    // A warm-up answer alone (a manual test: no model list is asked for).
    void answerWarmUp(int status, std::chrono::milliseconds took = std::chrono::milliseconds(0));

    QStringList logLines();

    static QString keyOf(int length, QChar fill = u'k');

    platform::MemoryKeyStore store;
    fakes::FakeSSEServer server;
    testsupport::FakeClock clock;
    QList<std::chrono::milliseconds> delays;

private:
    QTemporaryDir logFolder_;
    QUrl savedHost_;
    std::function<std::unique_ptr<PrompterAI>(PrompterModel)> savedMake_;
    bool secretService_ = false;
};
