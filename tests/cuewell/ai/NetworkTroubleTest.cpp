// A transfer that fails below HTTP reaches the user as a sentence that says
// what happened and what to try, never as the network layer's message: a
// table of the errors, and a real connection refused on 127.0.0.1.

#include "Cuewell/ai/NetworkTrouble.h"
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "support/EventLoop.h"
#include "support/TestNetwork.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QTcpServer>

#include <gtest/gtest.h>

TEST(NetworkTrouble, EachErrorSaysWhatHappenedAndWhatToTry) {
    struct Case {
        QNetworkReply::NetworkError error;
        bool offline;
        QString sentence;
    };
    const QString host = QStringLiteral("api.anthropic.com");
    const Case cases[] = {
        {QNetworkReply::HostNotFoundError, false,
         "the name api.anthropic.com can't be found, so this computer seems to be offline or its network can't look "
         "names up. Check the connection, then try again."},
        {QNetworkReply::HostNotFoundError, true,
         "this computer seems to be offline. Check its network connection, then try again."},
        {QNetworkReply::ConnectionRefusedError, false,
         "api.anthropic.com refused the connection. Is a proxy or firewall in the way? Try again in a moment."},
        {QNetworkReply::RemoteHostClosedError, false,
         "the connection to api.anthropic.com dropped. Check the network connection, then try again."},
        {QNetworkReply::TimeoutError, false,
         "the request timed out: the connection may be slow or down. Try again in a moment."},
        {QNetworkReply::SslHandshakeFailedError, false,
         "the secure connection to api.anthropic.com couldn't be made, as its certificate wasn't accepted. Is a "
         "proxy or sign-in page in the way?"},
        {QNetworkReply::ProxyNotFoundError, false,
         "the proxy didn't let the request through to api.anthropic.com. Check the proxy settings."},
        {QNetworkReply::ProtocolFailure, false,
         "the network said \u201cProtocol error\u201d. Check the connection, then try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence.toStdString());
        EXPECT_EQ(NetworkTrouble::sentence(c.error, host, c.offline, QStringLiteral("Protocol error")), c.sentence);
    }
    EXPECT_EQ(NetworkTrouble::sentence(QNetworkReply::ConnectionRefusedError, {}, false, {}),
              "the server refused the connection. Is a proxy or firewall in the way? Try again in a moment.");
}

TEST(NetworkTrouble, ARefusedConnectionReachesTheUserAsASentence) {
    // A port that was just free: nothing listens on it any more.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();

    testsupport::TestNetwork session;
    AnthropicPrompterAI client{QStringLiteral("sk-test"), QStringLiteral("claude-sonnet-5"), session,
                               QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port))};
    const platform::Outcome<AIFailure> started = QCoro::waitFor(client.start(QStringLiteral("rules"), QString()));
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(describe(started.error()),
              "127.0.0.1 refused the connection. Is a proxy or firewall in the way? Try again in a moment.");
    EXPECT_EQ(APIPrompterAI::say(started.error(), QStringLiteral("Claude")),
              "Claude couldn't be reached: 127.0.0.1 refused the connection. Is a proxy or firewall in the way? Try "
              "again in a moment.");
}
