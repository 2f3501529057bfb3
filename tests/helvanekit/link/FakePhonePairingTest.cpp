// Pairing the desktop with a phone that is another program: the fake
// phone (tests/fakes/phone), with its own keys, cipher and pairing code,
// joins the desktop's offer over the fake platform server, both derive the
// same code, and direct messages go both ways between them.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/link/CommandStop.h"
#include "HelvaneKit/link/PrompterAnswerChunk.h"
#include "fakes/phone/FakePhone.h"
#include "fakes/platform/FakePlatformServer.h"
#include "helvanekit/link/DeskOfTheAccount.h"
#include "support/Await.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

TEST(FakePhonePairing, TheDesktopPairsWithAnotherProgramAndTheyExchangeDirectMessages) {
    fakes::FakePlatformServer server;
    ASSERT_EQ(server.failure(), "");
    fakes::FakePhone phone;
    ASSERT_EQ(phone.failure(), "");
    DeskOfTheAccount account(server);
    const std::unique_ptr<AccountDevice>& desk = account.device;

    const auto link = await(desk->session->startPhonePairing());
    ASSERT_TRUE(link.ok()) << link.error().description().toStdString();
    const QJsonObject joined = phone.pair(link->url().toString(QUrl::FullyEncoded), "Ada's iPhone");
    ASSERT_TRUE(joined["ok"].toBool()) << joined["error"].toString().toStdString();
    const QString phoneId = joined["device_id"].toString();

    const auto ready = await(desk->session->awaitPhoneReady(*link, 0.02));
    ASSERT_TRUE(ready.ok()) << ready.error().description().toStdString();
    EXPECT_EQ(ready->deviceId, phoneId);
    EXPECT_EQ(ready->deviceName, "Ada's iPhone");
    ASSERT_EQ(ready->localCode(*link), joined["code"].toString()) << "both screens show one code";

    const auto confirmed = await(desk->session->confirmPhonePairing(*link, *ready, joined["code"].toString()));
    ASSERT_TRUE(confirmed.ok()) << confirmed.error().description().toStdString();
    const QJsonObject admitted = phone.awaitSession(10000, 20);
    ASSERT_TRUE(admitted["ok"].toBool()) << admitted["error"].toString().toStdString();
    const std::vector<PinnedPeer> pins = await(desk->session->pinnedPeers());
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins[0].id, phoneId);
    EXPECT_EQ(pins[0].name, "Ada's iPhone");

    // Phone to desktop: sealed and signed by the other program, opened here.
    const QByteArray stop = DirectCoding::encodeBody(CommandStop{"c7", QDateTime::currentDateTimeUtc()});
    const QJsonObject sent = phone.send("command.stop", stop);
    ASSERT_TRUE(sent["ok"].toBool()) << sent["error"].toString().toStdString();
    const auto atDesk = await(desk->session->pollDirect());
    ASSERT_TRUE(atDesk.ok()) << atDesk.error().description().toStdString();
    ASSERT_EQ(atDesk->size(), 1u);
    EXPECT_EQ((*atDesk)[0].messageId, sent["message_id"].toString());
    EXPECT_EQ((*atDesk)[0].sender.id, phoneId);
    EXPECT_EQ((*atDesk)[0].decode<CommandStop>()->commandId, "c7");

    // Desktop to phone: sealed here with the pinned key, opened there.
    PrompterAnswerChunk chunk;
    chunk.askId = "ask-1";
    chunk.text = "Hello from the desk";
    chunk.done = true;
    ASSERT_TRUE(await(desk->session->sendDirect(chunk, phoneId, 60)).ok());
    const QJsonObject polled = phone.poll();
    ASSERT_TRUE(polled["ok"].toBool()) << polled["error"].toString().toStdString();
    const QJsonArray messages = polled["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["kind"].toString(), "prompter.answer");
    EXPECT_EQ(messages[0]["sender"].toString(), *desk->session->deviceId());
    const auto body = DirectCoding::decodeBody<PrompterAnswerChunk>(messages[0]["body"].toString().toUtf8());
    ASSERT_TRUE(body.ok());
    EXPECT_EQ(body->text, "Hello from the desk");
}

}  // namespace
