// Who the cards say took a key: the service while its own address is asked,
// the program on this computer that stands in for it otherwise.

#include "Cuewell/settings/KeyAnswerer.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/hearing/ElevenLabsHost.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(KeyAnswerer, TheTextsNameTheServiceOrTheProgramStandingInForIt) {
    const QUrl program(QStringLiteral("http://127.0.0.1:8080"));
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {KeyAnswerer::tookTheKey(QStringLiteral("ElevenLabs"), std::nullopt),
         QStringLiteral("Works \u2014 ElevenLabs took the key")},
        {KeyAnswerer::tookTheKey(QStringLiteral("ElevenLabs"), program),
         QStringLiteral("Works \u2014 the program at http://127.0.0.1:8080 took the key")},
        {KeyAnswerer::tookTheKey(QStringLiteral("ElevenLabs"), QUrl(QStringLiteral("http://[::1]:9000/"))),
         QStringLiteral("Works \u2014 the program at http://[::1]:9000 took the key")},
        {KeyAnswerer::answered(1.34s, std::nullopt), QStringLiteral("Works \u2014 answered in 1.3 s")},
        {KeyAnswerer::answered(0.04s, program),
         QStringLiteral("Works \u2014 the program at http://127.0.0.1:8080 took the key and answered in 0.0 s")},
        {KeyAnswerer::name(QStringLiteral("ElevenLabs"), std::nullopt), QStringLiteral("ElevenLabs")},
        {KeyAnswerer::name(QStringLiteral("ElevenLabs"), program),
         QStringLiteral("the program at http://127.0.0.1:8080")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text.toStdString(), c.expected.toStdString());
    }

    // The name in the parts a view lays out apart.
    const KeyAnswerer::Parts service = KeyAnswerer::nameParts(QStringLiteral("ElevenLabs"), std::nullopt);
    EXPECT_EQ(service.words, "ElevenLabs");
    EXPECT_EQ(service.address, QString());
    const KeyAnswerer::Parts standIn =
        KeyAnswerer::nameParts(QStringLiteral("ElevenLabs"), QUrl(QStringLiteral("http://[::1]:9000/v1/")));
    EXPECT_EQ(standIn.words, "the program at");
    EXPECT_EQ(standIn.address, "http://[::1]:9000/v1");
}

// Without a variable or a test pointing them elsewhere, every service is
// asked at its own address, and no card names a stand-in.
TEST(KeyAnswerer, NoStandInWhileTheServicesOwnAddressesAreAsked) {
    ElevenLabsHost::setBase({});
    EXPECT_EQ(KeyAnswerer::elevenLabsStandIn(), std::nullopt);
    for (const Provider provider : Provider::allCases()) {
        EXPECT_EQ(KeyAnswerer::standIn(provider), std::nullopt) << provider.rawValue().toStdString();
    }

    const QUrl savedHost = Connections::geminiHost;
    Connections::geminiHost = QUrl(QStringLiteral("http://127.0.0.1:4711"));
    EXPECT_EQ(KeyAnswerer::standIn(Provider::gemini), QUrl(QStringLiteral("http://127.0.0.1:4711")));
    EXPECT_EQ(KeyAnswerer::standIn(Provider::claude), std::nullopt);
    Connections::geminiHost = savedHost;

    ElevenLabsHost::setBase(QUrl(QStringLiteral("http://localhost:4712")));
    EXPECT_EQ(KeyAnswerer::elevenLabsStandIn(), QUrl(QStringLiteral("http://localhost:4712")));
    ElevenLabsHost::setBase({});
}
