// The global conversation end to end against the fake platform server and
// its fake runner, which seals, signs and opens envelopes with its own
// Ed25519 and its own pure-JavaScript HPKE: messages and cancels sealed for
// the runner, its answers polled, opened and acknowledged, and the
// envelopes that cannot be opened dealt with once.

#include "AccountDevice.h"
#include "AccountFailures.h"
#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/EnvelopeCrypto.h"
#include "HelvaneKit/text/InternetDate.h"
#include "fakes/platform/FakePlatformServer.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

// The anchors and the lower-case digits matter: an id in braces or with capitals, as other UUID
// spellings have it, does not match.
const QRegularExpression lowerUuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

// Starts every test with an enrolled desk, one trusted runner and the account's global
// conversation. Tests act through desk->session and look at the other side through
// server.control(), which tells what the fake runner opened and sent and which acknowledgements
// arrived. The runner's envelopes are either queued for the desk at once or sealed first, altered
// if need be, and then handed over with waiting(). Acknowledgements outlive the poll that started
// them, so they must have ended before they are counted and before the fixture goes.
class ConversationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server.failure(), "");
        desk = enrolledDevice(server.baseUrl(), "ada", "Desk");
        // The user id is needed before the runner is added, since addRunner() names the account by
        // it.
        userId = await(desk->session->me())->userId;
        runnerId = addRunner();
        conversation = *await(desk->session->globalConversation());
        // Enrolment and the conversation lookup made requests too. Once they are dropped, each
        // test counts from zero.
        server.clearRequests();
    }
    void TearDown() override {
        // A poll returns while its acknowledgements may still be on their way. Waiting here keeps
        // them from running on into the destruction of the session and the server.
        EXPECT_TRUE(testsupport::runUntil([&] { return desk->session->acknowledgementsRunning() == 0; }));
    }

    // Adds a runner to the desk's account and gives its device id. `extra` sets such things as
    // name or state, and without a state the runner is trusted. user_id is inserted last, so
    // `extra` cannot move the runner to another account.
    QString addRunner(const QJsonObject& extra = {}) {
        QJsonObject body = extra;
        body.insert("user_id", userId);
        return server.control("POST", "/runners", body).value("device_id").toString();
    }

    // A second desk of the account, paired from the first and trusted.
    std::unique_ptr<AccountDevice> pairedDesk() {
        auto other = std::make_unique<AccountDevice>(server.baseUrl(), "Other desk");
        const auto offer = await(desk->session->startPairingOffer());
        EXPECT_TRUE(offer.ok());
        EXPECT_TRUE(await(other->session->complete(*offer, std::nullopt, true)).ok());
        // Completing the offer on the new desk is not enough. The desk that made the offer has to
        // confirm the challenge as well, so the three steps keep this order.
        EXPECT_TRUE(await(desk->session->confirmPairing(offer->challengeId)).ok());
        return other;
    }

    // Valid only for an enrolled session, which SetUp provides; before enrolment there is no id to
    // dereference.
    QString sessionDeviceId() const { return *desk->session->deviceId(); }

    QJsonArray controlList(const QString& path, const QString& key) {
        return server.control("GET", path).value(key).toArray();
    }
    QJsonArray opened() { return controlList("/runners/opened", "opened"); }
    QJsonArray sent() { return controlList("/runners/sent", "sent"); }
    // The ids come in the order in which the server recorded them and build up over the whole
    // test, since clearing the requests does not clear them. `via` picks one way of acknowledging
    // and leaves out the others.
    QStringList acknowledged(const QString& via = "rest") {
        QStringList ids;
        for (const QJsonValue& ack : controlList("/relay/acks", "acks")) {
            if (ack["via"].toString() == via) {
                ids.append(ack["envelope_id"].toString());
            }
        }
        return ids;
    }
    // The acknowledgements by REST once those the polls left running ended.
    QStringList acknowledgedAfterPoll() {
        EXPECT_TRUE(testsupport::runUntil([&] { return desk->session->acknowledgementsRunning() == 0; }));
        return acknowledged();
    }

    // An envelope the runner seals for `recipient` (this desk when empty).
    QJsonObject sealedByRunner(const QString& kind, const QByteArray& plaintext, const QString& recipient = {},
                               bool queue = false) {
        // The plaintext travels as Base64, so any bytes reach the runner unchanged by the JSON
        // around them. With `queue` the sealed envelope also waits for its recipient at once;
        // without it the envelope is only returned, and a test can alter it before passing it to
        // waiting().
        const QJsonObject body{{"recipient_device_id", recipient.isEmpty() ? sessionDeviceId() : recipient},
                               {"kind", kind},
                               {"plaintext_base64", QString::fromLatin1(plaintext.toBase64())},
                               {"message_id", "message-of-the-runner"},
                               {"queue", queue}};
        return server.control("POST", "/runners/" + runnerId + "/seal", body).value("envelope").toObject();
    }
    // An envelope waiting for this desk, as given.
    void waiting(const QJsonObject& envelope) {
        server.control("POST", "/relay/pending", QJsonObject{{"device_id", sessionDeviceId()}, {"envelope", envelope}});
    }

    fakes::FakePlatformServer server;
    // Declared after the server and so destroyed before it: the session never outlives the server
    // it talks to.
    std::unique_ptr<AccountDevice> desk;
    QString userId;
    QString runnerId;
    ConversationRef conversation;
};

// Its fields are fixed and not tied to a message that was really sent, so tests can use it where
// only the fate of the envelope matters.
const QByteArray replyPlaintext = R"({"conversation_id":"c","reply_to":"m","text":"Yes.","adapter":"codex"})";

TEST_F(ConversationTest, AMessageIsSealedForTheRunnerWhoseAnswersArePolledOpenedAndAcknowledged) {
    const auto sentId =
        await(desk->session->send("Where is the harbour?", "request-1", std::nullopt, {"project-a"}, std::nullopt, {}));
    ASSERT_TRUE(sentId.ok()) << sentId.error().description().toStdString();
    EXPECT_TRUE(lowerUuid.match(*sentId).hasMatch()) << sentId->toStdString();

    const auto posts = server.requests("/v1/conversations/" + conversation.id + "/messages");
    ASSERT_EQ(posts.size(), 1);
    const QJsonObject body = posts[0].json();
    // QJsonObject gives its keys sorted, so the list is alphabetical. Comparing all of them shows
    // that nothing else about the message goes out beside the sealed envelope.
    EXPECT_EQ(body.keys(), (QStringList{"client_request_id", "envelopes", "message_id", "project_scope_ids"}));
    EXPECT_EQ(body["message_id"].toString(), *sentId);
    EXPECT_EQ(body["client_request_id"].toString(), "request-1");
    // The scope was given as project-a, yet the list outside the envelope is empty. The server is
    // not told; the scope stands only in the sealed text checked below.
    EXPECT_EQ(body["project_scope_ids"].toArray(), QJsonArray());
    ASSERT_EQ(body["envelopes"].toArray().size(), 1);
    const QJsonObject envelope = body["envelopes"][0].toObject();
    EXPECT_EQ(envelope["message_id"].toString(), *sentId);
    // The two ids have separate uses: the envelope id is what gets acknowledged, while the message
    // id is what the answers refer to.
    EXPECT_NE(envelope["envelope_id"].toString(), *sentId);
    EXPECT_TRUE(lowerUuid.match(envelope["envelope_id"].toString()).hasMatch());
    EXPECT_EQ(envelope["recipient_device_id"].toString(), runnerId);
    EXPECT_EQ(envelope["sender_device_id"].toString(), sessionDeviceId());
    EXPECT_EQ(envelope["project_id"].toString(), conversation.projectId);
    EXPECT_EQ(envelope["kind"].toString(), "conversation.message");

    const QJsonArray taken = opened();
    ASSERT_EQ(taken.size(), 1);
    // An envelope the runner could not open shows an error member. It is checked first, so that a
    // failure prints the reason and not a missing plaintext.
    ASSERT_FALSE(taken[0].toObject().contains("error")) << taken[0]["error"].toString().toStdString();
    EXPECT_EQ(taken[0]["message_id"].toString(), *sentId);
    const QByteArray plaintext = taken[0]["plaintext"].toString().toUtf8();
    // The parsed objects are compared, so the order of the keys is free. No working folder and no
    // roots were given, and neither key may appear.
    EXPECT_EQ(QJsonDocument::fromJson(plaintext).object(), (QJsonObject{{"conversation_id", conversation.id},
                                                                        {"text", "Where is the harbour?"},
                                                                        {"scope", QJsonArray{"project-a"}}}));

    const auto replies = await(desk->session->fetchReplies());
    ASSERT_TRUE(replies.ok()) << replies.error().description().toStdString();
    ASSERT_EQ(replies->size(), 3u);
    const QJsonArray answers = sent();
    ASSERT_EQ(answers.size(), 3);
    // The runner's reply quotes the size and SHA-256 of what it decrypted. Working both out from
    // the plaintext here ties the reply to the exact bytes the runner opened.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(plaintext, QCryptographicHash::Sha256).toHex());
    // The sent id appears twice because it fills two fields: the message answered, from the
    // plaintext, and the envelope's own message id. The runner uses the same id for both.
    const AccountReply event{conversation.id,
                             *sentId,
                             *sentId,
                             "Reading the question",
                             "codex",
                             false,
                             "runner-session-1",
                             true,
                             "conversation.event",
                             "",
                             std::nullopt,
                             "reading"};
    const AccountReply reply{conversation.id,
                             *sentId,
                             *sentId,
                             "Heard " + QString::number(plaintext.size()) + " bytes, sha256 " + digest,
                             "codex",
                             false,
                             "runner-session-1",
                             false,
                             "conversation.reply",
                             "",
                             std::nullopt,
                             "answered",
                             TurnTokenUsage{12, 0}};
    // A result names no conversation, so that field is empty. The project comes from the envelope,
    // and the payload is the whole plaintext the runner sealed.
    const AccountReply result{"",
                              *sentId,
                              *sentId,
                              "Answered",
                              "codex",
                              false,
                              "",
                              false,
                              "result.content",
                              conversation.projectId,
                              answers[2]["plaintext"].toString().toUtf8()};
    EXPECT_EQ(replies->at(0), event);
    EXPECT_EQ(replies->at(1), reply);
    EXPECT_EQ(replies->at(2), result);

    QStringList answerIds;
    for (const QJsonValue& answer : answers) {
        answerIds.append(answer["envelope_id"].toString());
    }
    // The acknowledgements go out side by side, so they may arrive in any
    // order.
    QStringList acknowledgedIds = acknowledgedAfterPoll();
    acknowledgedIds.sort();
    answerIds.sort();
    EXPECT_EQ(acknowledgedIds, answerIds);
    for (const QString& id : answerIds) {
        // An acknowledgement has an empty JSON object as its body; the envelope is named by the
        // path alone.
        EXPECT_EQ(server.requests("/v1/relay/envelopes/" + id + "/ack").at(0).body, "{}");
    }
    // Acknowledged envelopes are gone from the server, so the next poll succeeds with nothing in
    // it.
    const auto drained = await(desk->session->fetchReplies());
    ASSERT_TRUE(drained.ok());
    EXPECT_TRUE(drained->empty());
}

TEST_F(ConversationTest, TheSealedMessageCarriesAWorkingFolderWhenGivenAndRootsWhenThereAreAny) {
    struct Case {
        const char* name;
        std::optional<QString> workdir;
        QStringList roots;
        QJsonObject extra;
    };
    // An empty folder and no folder differ: QString("") writes "workdir":"", while nullopt leaves
    // the key out. For roots there is no such difference, and an empty list writes no key.
    const Case cases[] = {
        {"an empty working folder is still written", QString(""), {}, {{"workdir", ""}}},
        {"a folder and roots",
         QString("/home/ada/harbour"),
         {"/home/ada", "/srv"},
         {{"workdir", "/home/ada/harbour"}, {"roots", QJsonArray{"/home/ada", "/srv"}}}},
        {"roots alone", std::nullopt, {"/srv"}, {{"roots", QJsonArray{"/srv"}}}},
    };
    qsizetype count = 0;
    for (const Case& each : cases) {
        ASSERT_TRUE(await(desk->session->send("Go", "r", std::nullopt, {}, each.workdir, each.roots)).ok());
        const QJsonArray taken = opened();
        // The runner's list grows over the rows, so the count goes up by one each time and last()
        // is the message of this row.
        ASSERT_EQ(taken.size(), ++count) << each.name;
        QJsonObject expected{{"conversation_id", conversation.id}, {"text", "Go"}, {"scope", QJsonArray()}};
        for (auto member = each.extra.begin(); member != each.extra.end(); ++member) {
            expected.insert(member.key(), member.value());
        }
        EXPECT_EQ(QJsonDocument::fromJson(taken.last()["plaintext"].toString().toUtf8()).object(), expected)
            << each.name;
    }
}

TEST_F(ConversationTest, RunnerChoiceGoesByTheServersListAndNeverFallsBack) {
    // The second runner joins after the fixture's own, so a send without a preference must still
    // pick the first. The pending one is there to be refused.
    const QString second = addRunner({{"name", "Second"}});
    const QString pending = addRunner({{"state", "pending"}});
    ASSERT_TRUE(await(desk->session->send("a", "r1", std::nullopt, {}, std::nullopt, {})).ok());
    ASSERT_TRUE(await(desk->session->send("b", "r2", second, {}, std::nullopt, {})).ok());
    const QJsonArray posts = server.control("GET", "/connect/messages").value("messages").toArray();
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(posts[0]["envelopes"][0]["recipient_device_id"].toString(), runnerId);
    EXPECT_EQ(posts[1]["envelopes"][0]["recipient_device_id"].toString(), second);

    // Three ways to be no choice: a runner that is not trusted, a trusted device that is no
    // runner, and an id the account does not have. Each is refused with the same text, although
    // two usable runners are at hand.
    for (const QString& refused : {pending, sessionDeviceId(), QString("runner-nobody")}) {
        const auto failed = await(desk->session->send("c", "r3", refused, {}, std::nullopt, {}));
        ASSERT_FALSE(failed.ok());
        EXPECT_EQ(accountErrorOf(failed.error()), AccountError::transport(AccountSession::noRunnerText()));
    }
    // Still the two messages from above, so the refused sends never reached the server with
    // anything sealed for another runner.
    EXPECT_EQ(server.control("GET", "/connect/messages").value("messages").toArray().size(), 2);
}

TEST_F(ConversationTest, AnAccountWithoutARunnerOrADeviceWithoutAnIdSendsNothing) {
    // A second account with a device but no runner. The fixture's runner belongs to another user
    // and must not be offered.
    const auto lone = enrolledDevice(server.baseUrl(), "bo", "Lone");
    const auto noRunner = await(lone->session->send("Hello", "r", std::nullopt, {}, std::nullopt, {}));
    ASSERT_FALSE(noRunner.ok());
    EXPECT_EQ(accountErrorOf(noRunner.error()).errorDescription(), "No runner is connected to your account yet.");

    AccountDevice fresh(server.baseUrl());
    // Enrolling the lone desk made requests of its own. They are cleared so that the empty list at
    // the end speaks for the unenrolled device alone: both calls fail before anything is sent.
    server.clearRequests();
    const auto unsent = await(fresh.session->send("Hello", "r", std::nullopt, {}, std::nullopt, {}));
    ASSERT_FALSE(unsent.ok());
    EXPECT_EQ(accountErrorOf(unsent.error()), AccountError::notEnrolled());
    const auto uncancelled = await(fresh.session->cancelTurn("m", runnerId));
    ASSERT_FALSE(uncancelled.ok());
    EXPECT_EQ(accountErrorOf(uncancelled.error()), AccountError::notEnrolled());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ConversationTest, ACancelCarriesTheMessageIdOnlyInsideAndTwoFreshIdsOutside) {
    const QDateTime before = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(await(desk->session->cancelTurn("message-7", runnerId)).ok());
    const auto posts = server.requests("/v1/relay/envelopes");
    ASSERT_EQ(posts.size(), 1);
    // Outside the envelope the request holds nothing but the list, so the id of the cancelled
    // message is not to be seen there.
    EXPECT_EQ(posts[0].json().keys(), QStringList{"envelopes"});
    const QJsonArray taken = opened();
    ASSERT_EQ(taken.size(), 1);
    const QJsonObject cancel = taken[0].toObject();
    ASSERT_FALSE(cancel.contains("error")) << cancel["error"].toString().toStdString();
    EXPECT_EQ(cancel["kind"].toString(), "conversation.cancel");
    EXPECT_EQ(cancel["plaintext"].toString(), R"({"message_id":"message-7"})");
    EXPECT_EQ(cancel["project_id"].toString(), conversation.projectId);
    // The ids outside are made fresh for the cancel. Neither repeats message-7, which does not
    // even have the form checked here.
    EXPECT_TRUE(lowerUuid.match(cancel["message_id"].toString()).hasMatch());
    EXPECT_TRUE(lowerUuid.match(cancel["envelope_id"].toString()).hasMatch());
    EXPECT_NE(cancel["message_id"].toString(), cancel["envelope_id"].toString());
    const QDateTime expiry = *InternetDate::parse(cancel["expires_at"].toString());
    // The cancel expires 600 seconds after it is sealed. The written time may lose its fraction of
    // a second: sealed at 12:00:00.900 it can read 12:10:00, which is 599.1 seconds later, so the
    // lower bound allows one second less.
    EXPECT_GE(expiry, before.addSecs(599));
    EXPECT_LE(expiry, QDateTime::currentDateTimeUtc().addSecs(600));

    const QString pending = addRunner({{"state", "pending"}});
    for (const QString& refused : {pending, sessionDeviceId(), QString("runner-nobody")}) {
        const auto failed = await(desk->session->cancelTurn("message-7", refused));
        ASSERT_FALSE(failed.ok());
        // The refusals are those of a send, but the text differs, because here the caller named
        // the runner.
        EXPECT_EQ(accountErrorOf(failed.error()).errorDescription(), "Runner not found.");
    }
}

TEST_F(ConversationTest, BothCiphersOpenWhatTheOtherSealsUpToTheLargestPlaintext) {
    // Of a 65,536-byte ciphertext, 16 bytes are the cipher's tag.
    constexpr qsizetype largest = EnvelopeCrypto::maxCiphertext - 16;
    // The JSON around an empty text, measured so that the filler brings the plaintext to exactly
    // the limit. Each letter a is one byte and needs no escaping: overhead plus text come to
    // 65,536 - 16 = 65,520 bytes.
    const QByteArray overhead =
        R"({"conversation_id":")" + conversation.id.toUtf8() + R"(","scope":[],"text":")" + R"("})";
    const QString text(largest - overhead.size(), u'a');
    ASSERT_TRUE(await(desk->session->send(text, "r", std::nullopt, {}, std::nullopt, {})).ok());
    const QJsonArray taken = opened();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_FALSE(taken[0].toObject().contains("error")) << taken[0]["error"].toString().toStdString();
    EXPECT_EQ(taken[0]["size"].toInt(), largest);

    server.clearRequests();
    // One byte more makes a ciphertext of 65,537 bytes. Sealing refuses it on this side, so no
    // message is posted, and the error is a sealing error that tells the caller why.
    const auto tooLarge = await(desk->session->send(text + u'a', "r", std::nullopt, {}, std::nullopt, {}));
    ASSERT_FALSE(tooLarge.ok());
    ASSERT_NE(tooLarge.error().sealingError(), nullptr) << tooLarge.error().description().toStdString();
    EXPECT_EQ(tooLarge.error().sealingError()->which, EnvelopeCrypto::Failure::Case::tooLarge);
    EXPECT_TRUE(server.requests("/v1/conversations/" + conversation.id + "/messages").isEmpty());

    // The runner has answered the first message. Its answers are taken and acknowledged here, so
    // that the large one is alone in the next poll.
    ASSERT_TRUE(await(desk->session->fetchReplies()).ok());
    acknowledgedAfterPoll();
    // The text around the filler is 14 bytes long, 12 before and 2 after, so 65,505 letters give
    // 65,519 bytes. The space added when sealing fills the last byte.
    const QByteArray json = R"({"summary":")" + QByteArray(largest - 15, 'z') + R"("})";
    ASSERT_EQ(json.size(), largest - 1);
    sealedByRunner("result.content", json + ' ', {}, true);
    const auto large = await(desk->session->fetchReplies());
    ASSERT_TRUE(large.ok());
    ASSERT_EQ(large->size(), 1u);
    // The payload keeps the space after the closing brace, which JSON written anew would lose.
    EXPECT_EQ(large->at(0).payload, json + ' ');
}

TEST_F(ConversationTest, AMixedPollAcknowledgesWhatWasDealtWithAndLeavesTheRest) {
    const QString other =
        server
            .control("POST", "/account-devices",
                     QJsonObject{{"user_id", userId}, {"platform", "macos"}, {"name", "Other"}, {"state", "trusted"}})
            .value("device_id")
            .toString();
    // Four envelopes with four fates: a kind this session does not handle is acknowledged without
    // giving a reply, and so is one addressed to another device. The good one is opened and
    // acknowledged, and prompter.ask is neither given out nor acknowledged.
    const QJsonObject foreign = sealedByRunner("task.spec", "{}");
    const QJsonObject forOther = sealedByRunner("conversation.reply", replyPlaintext, other);
    const QJsonObject good = sealedByRunner("conversation.reply", replyPlaintext);
    const QJsonObject direct = sealedByRunner("prompter.ask", "{}");
    for (const QJsonObject& envelope : {foreign, forOther, good, direct}) {
        waiting(envelope);
    }
    server.clearRequests();
    const auto replies = await(desk->session->fetchReplies());
    ASSERT_TRUE(replies.ok()) << replies.error().description().toStdString();
    // Only the good envelope becomes a reply, and the ones that give nothing do not make the poll
    // fail.
    ASSERT_EQ(replies->size(), 1u);
    EXPECT_EQ(replies->at(0).text, "Yes.");
    EXPECT_EQ(acknowledgedAfterPoll(),
              (QStringList{foreign["envelope_id"].toString(), forOther["envelope_id"].toString(),
                           good["envelope_id"].toString()}));
    // The envelope for another device cost no key request.
    EXPECT_EQ(server.requests("/v1/device-keys/" + runnerId).size(), 1);
    // The prompter.ask envelope is still waiting and comes with this poll again. It still gives no
    // reply, and the number of acknowledgements stays at three.
    const auto left = await(desk->session->fetchReplies());
    ASSERT_TRUE(left.ok());
    EXPECT_TRUE(left->empty());
    EXPECT_EQ(acknowledged().size(), 3) << "the direct message stays on the server";
}

TEST_F(ConversationTest, AnEnvelopeThatCanNeverOpenIsAskedAboutOnceAndAcknowledgedAgainUntilItGoes) {
    // Virtual time from this computer's time, which the fake server keeps.
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    QJsonObject tampered = sealedByRunner("conversation.reply", replyPlaintext);
    QByteArray signature = QByteArray::fromBase64(tampered["sig"].toString().toLatin1());
    // One flipped bit leaves the signature at its length and its Base64 readable. The envelope
    // therefore parses like any other and fails only when the signature is checked.
    signature[0] = char(signature[0] ^ 1);
    tampered["sig"] = QString::fromLatin1(signature.toBase64());
    waiting(tampered);
    const QString id = tampered["envelope_id"].toString();
    const QString ackPath = "/v1/relay/envelopes/" + id + "/ack";
    // The first acknowledgement is answered with 503; the one after it goes through.
    server.fault({{"path", ackPath}, {"reply", QJsonObject{{"status", 503}}}});
    server.clearRequests();

    // The poll succeeds although the envelope cannot be opened and its acknowledgement fails.
    // Neither is an error of the poll.
    ASSERT_TRUE(await(desk->session->fetchReplies()).ok());
    EXPECT_EQ(acknowledgedAfterPoll(), QStringList());
    EXPECT_EQ(server.requests(ackPath).size(), 1);
    EXPECT_EQ(server.requests("/v1/device-keys/" + runnerId).size(), 1);
    // The failed acknowledgement left it on the server: it is acknowledged
    // again without a second key request.
    ASSERT_TRUE(await(desk->session->fetchReplies()).ok());
    EXPECT_EQ(acknowledgedAfterPoll(), QStringList{id});
    EXPECT_EQ(server.requests("/v1/device-keys/" + runnerId).size(), 1);

    // An hour later the same id is a stranger again.
    clock.advance(std::chrono::seconds(3601));
    waiting(tampered);
    server.clearRequests();
    ASSERT_TRUE(await(desk->session->fetchReplies()).ok());
    // The acknowledgement list is not cleared along with the requests, so it holds the one from
    // before and the new one. The key request below, counted afresh, shows that the sender was
    // asked about again.
    EXPECT_EQ(acknowledgedAfterPoll().size(), 2);
    EXPECT_EQ(server.requests("/v1/device-keys/" + runnerId).size(), 1);
}

TEST_F(ConversationTest, AnswersComeOnlyFromTrustedRunners) {
    const auto other = pairedDesk();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The fields are envelope id, message id, project, sender, recipient, kind and expiry. The
    // other desk signs with its own keys and names itself as sender, so the envelope is genuine in
    // every way but one: its sender is no runner.
    const EnvelopeCrypto::Header header{"from-a-desk",          "m",
                                        conversation.projectId, *other->session->deviceId(),
                                        sessionDeviceId(),      "conversation.reply",
                                        now.addSecs(600)};
    const auto fromDesk = EnvelopeCrypto::seal(header, desk->session->keys().hpke().publicKey(),
                                               other->session->keys().signing(), replyPlaintext, now);
    ASSERT_TRUE(fromDesk.ok());
    waiting(fromDesk->toJson());
    // The opposite case: the right platform, but not trusted.
    const QString pendingRunner = addRunner({{"state", "pending"}});
    const QJsonObject fromPending = server
                                        .control("POST", "/runners/" + pendingRunner + "/seal",
                                                 QJsonObject{{"recipient_device_id", sessionDeviceId()},
                                                             {"kind", "conversation.reply"},
                                                             {"plaintext", QString::fromUtf8(replyPlaintext)}})
                                        .value("envelope")
                                        .toObject();
    waiting(fromPending);

    const auto replies = await(desk->session->fetchReplies());
    ASSERT_TRUE(replies.ok());
    EXPECT_TRUE(replies->empty());
    // Both are acknowledged although they gave no answer, so they do not come back with every
    // poll.
    EXPECT_EQ(acknowledgedAfterPoll(), (QStringList{"from-a-desk", fromPending["envelope_id"].toString()}));
    // open() refuses the envelope by itself as well, so the rule about senders does not depend on
    // the poll.
    EXPECT_EQ(await(desk->session->open(fromDesk.value())), std::nullopt);
}

TEST_F(ConversationTest, ASenderWhoseKeysCouldNotBeHadIsTriedAgainLater) {
    const QJsonObject good = sealedByRunner("conversation.reply", replyPlaintext);
    waiting(good);
    // One failed key request. It says nothing about the envelope itself, which is therefore
    // neither acknowledged nor remembered as unopenable, unlike one with a bad signature. The next
    // poll asks for the keys again and opens it.
    server.reply(500, QJsonObject{{"code", "busy"}}, "/v1/device-keys/" + runnerId);
    const auto first = await(desk->session->fetchReplies());
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first->empty());
    const auto second = await(desk->session->fetchReplies());
    ASSERT_TRUE(second.ok());
    ASSERT_EQ(second->size(), 1u);
    // Exactly one acknowledgement over both polls: the first left the envelope on the server, or
    // the second could not have read it.
    EXPECT_EQ(acknowledgedAfterPoll(), QStringList{good["envelope_id"].toString()});
}

TEST_F(ConversationTest, AnEmptyPollStartsNothingAndAnAcknowledgementIsOneSegment) {
    const auto none = await(desk->session->fetchReplies());
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(desk->session->acknowledgementsRunning(), 0);
    // Work that was started by mistake would send its request only once events run, so they are
    // run before counting. The one request is the poll.
    testsupport::drainEvents();
    EXPECT_EQ(server.requests().size(), 1);

    // The slash in the id is sent as %2F. Left as it is, it would split the id into two path
    // segments and name another address.
    server.reply(200, QJsonObject{}, "/v1/relay/envelopes/a%2Fb/ack");
    EXPECT_TRUE(await(desk->session->ack("a/b")).ok());
    // An acknowledgement needs a JSON body in the answer. A 200 with nothing in it counts as
    // unread, although EmptyReply accepts the same empty body elsewhere.
    server.replyText(200, "", "/v1/relay/envelopes/a%2Fb/ack");
    const auto empty = await(desk->session->ack("a/b"));
    ASSERT_FALSE(empty.ok());
    EXPECT_NE(empty.error().decodingError(), nullptr);
    EXPECT_EQ(server.requests("/v1/relay/envelopes/a%2Fb/ack").size(), 2);

    // An envelope that lacks its fields fails the whole poll with a decoding error. It is not
    // skipped like one that reads but cannot be opened.
    server.reply(200, QJsonObject{{"envelopes", QJsonArray{QJsonObject{{"v", 1}}}}}, "/v1/relay/envelopes");
    const auto unreadable = await(desk->session->fetchReplies());
    ASSERT_FALSE(unreadable.ok());
    EXPECT_NE(unreadable.error().decodingError(), nullptr);
}

}  // namespace
