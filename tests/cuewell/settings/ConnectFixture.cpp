/*
 * Puts test doubles in place of the process-wide key store, OpenAI address, back-end factory and
 * log file before each test, and undoes this afterwards. A test queues the provider's answers
 * first and then lets the model send its requests. Each warm-up answer has a matching entry in the
 * list of delays, which moves the fake clock on when the warm-up request arrives, so a test can
 * state how long an answer took without waiting.
 */
#include "ConnectFixture.h"

#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/ai/StoredKeys.h"
#include "Platform/log/AppLog.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Await.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using fakes::FakeSSEServer;

void ConnectFixture::SetUp() {
    platform::KeyStore::setShared(&store);
    // Has to follow the change of key store, so that the connections are loaded from this test's
    // store.
    QCoro::waitFor(Connections::load());
    savedHost_ = Connections::openAIHost;
    Connections::openAIHost = server.url();
    savedMake_ = PrompterHost::makeAI;
    PrompterHost::makeAI = [](PrompterModel model) { return Connections::make(model); };
    AppLog::useFile(logFolder_.filePath("app.log"));
    // The provider seems to take as long as the test says: the clock moves
    // on when a warm-up request arrives, before its answer is read.
    QObject::connect(&server, &FakeSSEServer::requestReceived, &server, [this] {
        // Only a warm-up request uses up a delay. The request for the model list passes by without
        // touching the clock.
        if (server.requests().last().target.endsWith("/responses") && !delays.isEmpty()) {
            clock.advance(delays.takeFirst());
        }
    });
}

void ConnectFixture::TearDown() {
    // Keys in the Secret Service are not held by this fixture, so they are removed here lest the
    // next test find them.
    if (secretService_) {
        for (const char* account : {"claude", "openai", "gemini"}) {
            (void)testsupport::await(PrompterKeys::remove(QString::fromLatin1(account)));
        }
    }
    platform::KeyStore::setShared(nullptr);
    // Loads again after the store is let go, so that keys of this test don't stay behind in the
    // shared StoredKeys.
    QCoro::waitFor(StoredKeys::shared().load());
    AppLog::flush();
    AppLog::useFile(QString());
    PrompterHost::makeAI = savedMake_;
    Connections::openAIHost = savedHost_;
}

void ConnectFixture::useSecretService() {
    secretService_ = true;
    platform::KeyStore::setShared(nullptr);
    QCoro::waitFor(Connections::load());
}

// The status applies to the warm-up alone. The model list is answered with 200 in every case, so a
// refusal comes at the second request.
void ConnectFixture::answerOpenAI(int status, std::chrono::milliseconds took) {
    const QJsonObject models{{"object", "list"},
                             {"data", QJsonArray{QJsonObject{{"id", "gpt-5.5-mini"}, {"created", 20}},
                                                 QJsonObject{{"id", "gpt-5.5"}, {"created", 10}}}}};
    server.enqueue({200, "application/json", {QJsonDocument(models).toJson(QJsonDocument::Compact)}});
    answerWarmUp(status, took);
}

void ConnectFixture::answerWarmUp(int status, std::chrono::milliseconds took) {
    // A delay of zero is queued as well, which keeps delays and warm-up answers in step.
    delays.append(took);
    if (status == 200) {
        server.enqueue({200, "text/event-stream", fakes::openAIStream({QStringLiteral("ready")})});
        return;
    }
    // OpenAI echoes the key, masked, in its refusal.
    const QJsonObject refusal{
        {"error", QJsonObject{{"message", "Incorrect API key provided: sk-proj-****************************abcd. "
                                          "You can find your API key at https://platform.openai.com/account/api-keys."},
                              {"type", "invalid_request_error"},
                              {"code", "invalid_api_key"}}}};
    // The body is the same for every status but 200, so cases such as 429 and 503 differ in their
    // status only.
    server.enqueue({status, "application/json", {QJsonDocument(refusal).toJson(QJsonDocument::Compact)}});
}

QStringList ConnectFixture::logLines() {
    AppLog::flush();
    QFile file(logFolder_.filePath("app.log"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) {
            // Past the time stamp.
            lines.append(QString::fromUtf8(line).section(u' ', 1));
        }
    }
    return lines;
}

// The length counts the prefix: keyOf(20) is "sk-" and 17 fill characters. It must be at least 3.
QString ConnectFixture::keyOf(int length, QChar fill) {
    return QStringLiteral("sk-") + QString(length - 3, fill);
}
