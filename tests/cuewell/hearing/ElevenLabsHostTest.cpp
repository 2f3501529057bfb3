// Where ElevenLabs is asked: its own address, or the base address of a
// program on this computer that the variable names, never another machine's.

#include "Cuewell/hearing/ElevenLabsHost.h"
#include "support/WarningGuard.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class ElevenLabsHostTest : public testing::Test {
protected:
    void TearDown() override { ElevenLabsHost::setBase({}); }
};

TEST_F(ElevenLabsHostTest, OnlyABaseAddressOnThisComputerStandsIn) {
    struct Case {
        const char* address;
        const char* base;  // what is asked; empty when the address is refused
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://127.0.0.1:9443/", "https://127.0.0.1:9443"},
        {"http://127.20.30.40", "http://127.20.30.40"},
        {"http://[::1]:8080", "http://[::1]:8080"},
        {"http://localhost:8080", "http://localhost:8080"},
        {"https://LOCALHOST:8443", "https://localhost:8443"},
        {"  http://127.0.0.1:8080\n", "http://127.0.0.1:8080"},
        {"http://api.elevenlabs.io", ""},
        {"https://api.elevenlabs.io.example.com", ""},
        {"http://10.0.0.1:8080", ""},
        {"http://0.0.0.0:8080", ""},
        {"http://localhost.example.com", ""},
        {"http://127.0.0.1:8080/v1", ""},
        {"http://127.0.0.1:8080/?x=1", ""},
        {"http://127.0.0.1:8080/#top", ""},
        {"http://user:secret@localhost:8080", ""},
        {"ws://127.0.0.1:8080", ""},
        {"file:///127.0.0.1", ""},
        {"127.0.0.1:8080", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::optional<QUrl> base = ElevenLabsHost::local(QString::fromUtf8(c.address));
        EXPECT_EQ(base.value_or(QUrl()).toString(), QString::fromUtf8(c.base)) << c.address;
    }
}

TEST_F(ElevenLabsHostTest, TheVariablesAddressIsAskedForEveryRequest) {
    EXPECT_EQ(ElevenLabsHost::variable(), "TAVRO_ELEVENLABS_BASE_URL");
    EXPECT_EQ(ElevenLabsHost::address("/v1/user"), QUrl("https://api.elevenlabs.io/v1/user"));
    EXPECT_EQ(ElevenLabsHost::address("/v1/speech-to-text/realtime", true),
              QUrl("wss://api.elevenlabs.io/v1/speech-to-text/realtime"));

    QProcessEnvironment environment;
    environment.insert("TAVRO_ELEVENLABS_BASE_URL", "http://127.0.0.1:4711/");
    ElevenLabsHost::apply(environment);
    EXPECT_EQ(ElevenLabsHost::address("/v1/user"), QUrl("http://127.0.0.1:4711/v1/user"));
    EXPECT_EQ(ElevenLabsHost::address("/v1/speech-to-text/realtime", true),
              QUrl("ws://127.0.0.1:4711/v1/speech-to-text/realtime"));

    // Without the variable, the address stays as it is.
    ElevenLabsHost::apply(QProcessEnvironment());
    EXPECT_EQ(ElevenLabsHost::base(), QUrl("http://127.0.0.1:4711"));
}

TEST_F(ElevenLabsHostTest, AnAddressOfAnotherMachineIsRefusedAndSaidSo) {
    for (const char* address : {"http://192.168.1.20:8080", "https://elevenlabs.example.com"}) {
        QProcessEnvironment environment;
        environment.insert("TAVRO_ELEVENLABS_BASE_URL", address);
        const testsupport::ExpectWarning refused(QRegularExpression::escape(
            QStringLiteral("TAVRO_ELEVENLABS_BASE_URL is not used: \"%1\" is not the base address of a program on "
                           "this computer")
                .arg(QString::fromUtf8(address))));
        ElevenLabsHost::apply(environment);
        EXPECT_EQ(refused.seen(), 1) << address;
        EXPECT_EQ(ElevenLabsHost::base(), QUrl("https://api.elevenlabs.io")) << address;
    }
}

}  // namespace
