// The phone's signed sends, and approvals both ways: answers from the
// phone checked against the request as this computer reads it and written
// once, requests forwarded to the phones with their lifetimes.

#include "BridgeFixture.h"
#include "HelvaneKit/link/ActionCanonical.h"
#include "HelvaneKit/link/ApprovalAnswer.h"
#include "HelvaneKit/link/CommandRun.h"
#include "HelvaneKit/link/CommandStop.h"
#include "HelvaneKit/link/NonceBook.h"
#include "HelvaneKit/text/InternetDate.h"
#include "NodePhone.h"
#include "Platform/clock/ManualClock.h"

#include <QFile>
#include <QJsonDocument>

using namespace std::chrono_literals;
using bridgetests::BridgeFixture;

namespace {

// The phone's signer, keeping the prompt texts it was given.
class PromptedSigner final : public ActionSigner {
public:
    explicit PromptedSigner(const ActionSigner& inner) : inner_(inner) {}
    const P256PublicKey& publicKey() const override { return inner_.publicKey(); }
    bool isSecureEnclave() const override { return false; }
    platform::Result<QByteArray> sign(const QByteArray& digest, const QString& reason) const override {
        reasons.append(reason);
        return inner_.sign(digest, reason);
    }
    mutable QStringList reasons;

private:
    const ActionSigner& inner_;
};

class PhoneBridgeApprovals : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        deskInbox = std::make_unique<bridgetests::Inbox>(*desk->session);
    }
    void TearDown() override {
        deskInbox.reset();
        BridgeFixture::TearDown();
    }
    void writeRequest(const QString& id, const QString& summary, bool alwaysAllowed = true) {
        QFile file(approvalFolder.filePath(id + ".req.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"id", id},
                                             {"tool", "Bash"},
                                             {"summary", summary},
                                             {"detail", "npm test"},
                                             {"always_allowed", alwaysAllowed},
                                             {"created", DirectCoding::formatDate(QDateTime::currentDateTimeUtc())}})
                       .toJson());
    }
    bool answered(const QString& id) const { return QFile::exists(approvalFolder.filePath(id + ".res.json")); }
    PhoneBridgeCore::Hooks approvalHooks() {
        auto hooks = directHooks();
        hooks.approvals = [this]() -> QCoro::Task<std::optional<ApprovalFolder>> {
            co_return ApprovalFolder(approvalFolder.path());
        };
        return hooks;
    }
    PhoneApproval requestOf(const QString& id) { return *ApprovalFolder(approvalFolder.path()).request(id); }
    // The phone as the server lists it to the computer, however it is pinned.
    LinkedDevice phoneAsListed() {
        const auto listed = testsupport::await(desk->session->linkedDevices(false));
        EXPECT_TRUE(listed.ok());
        for (const LinkedDevice& device : listed.valueOr({})) {
            if (device.id == phoneId) {
                return device;
            }
        }
        ADD_FAILURE() << "the server lists no phone " << phoneId.toStdString();
        return {};
    }
    // The phone's answer to request `id` as the computer would receive it.
    DirectMessage answerMessage(const ApprovalAnswer& answer) {
        DirectMessage message;
        message.kind = DirectKind::approvalAnswer;
        message.sender = phoneAsListed();
        message.body = DirectCoding::encodeBody(answer);
        return message;
    }
    ApprovalAnswer signedAnswer(const PhoneApproval& request, bool allow, const QDateTime& at) {
        const ActionProof proof =
            ActionCanonical::prove(signer, DirectKind::approvalAnswer, request.id,
                                   ActionCanonical::approvalFields(allow, false, request.tool, request.summary,
                                                                   request.detail, request.folder),
                                   "Allow", at)
                .value();
        return ApprovalAnswer{request.id, allow, false, at, proof};
    }
    // The `nth` body of its kind the phone sent to the computer, counted
    // from 1, once the computer opened it.
    template <typename Body>
    Body atDesk(std::size_t nth) {
        EXPECT_TRUE(testsupport::runUntil([&] { return deskInbox->bodies<Body>().size() >= nth; })) << nth;
        const std::vector<Body> bodies = deskInbox->bodies<Body>();
        return bodies.size() >= nth ? bodies[nth - 1] : Body{};
    }
    void expectNote(const QString& line) {
        EXPECT_TRUE(testsupport::runUntil([&] { return notes.contains(line); })) << line.toStdString();
    }

    QTemporaryDir approvalFolder;
    std::unique_ptr<bridgetests::Inbox> deskInbox;
};

TEST_F(PhoneBridgeApprovals, AnAlwaysIsSentOnlyOnAnAllowTheRequestOffers) {
    struct Case {
        const char* name;
        bool allow;
        bool always;
        bool offered;
        bool sent;
    };
    const Case cases[] = {
        {"deny with always", false, true, true, false},
        {"allow with always on a request that forbids it", true, true, false, false},
        {"allow with always on a request that offers it", true, true, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = "req-" + QString::number(++n);
        writeRequest(id, "Run the tests", c.offered);
        PromptedSigner prompted(signer);
        ASSERT_TRUE(testsupport::await(
                        PhoneSideSends::answerApproval(*phone->session, requestOf(id), c.allow, c.always, prompted))
                        .ok());
        const ApprovalAnswer sent = atDesk<ApprovalAnswer>(static_cast<std::size_t>(n));
        EXPECT_EQ(sent.id, id);
        EXPECT_EQ(sent.always, c.sent);
        EXPECT_EQ(prompted.reasons, QStringList{(c.allow ? "Allow on your computer: " : "Deny on your computer: ") +
                                                QString("Run the tests")});
        // The proof signs "always=" with the value sent, under the request's id.
        const PhoneApproval request = requestOf(id);
        NonceBook book;
        EXPECT_EQ(ActionVerifier::verify(sent.proof, DirectKind::approvalAnswer, id,
                                         ActionCanonical::approvalFields(c.allow, c.sent, request.tool, request.summary,
                                                                         request.detail, request.folder),
                                         signer.publicKey(), ActionCanonical::approvalTTL, book,
                                         QDateTime::currentDateTimeUtc()),
                  std::nullopt);
    }
}

TEST_F(PhoneBridgeApprovals, ACommandIsSignedWholeAndPromptedShort) {
    const QString command = QString(200, u'x');
    PromptedSigner prompted(signer);
    const auto id = testsupport::await(PhoneSideSends::runCommand(*phone->session, command, "~/code", prompted));
    ASSERT_TRUE(id.ok());
    EXPECT_EQ(*id, id->toLower());
    EXPECT_FALSE(QUuid::fromString(*id).isNull());
    EXPECT_EQ(prompted.reasons, QStringList{"Run on your computer: " + QString(80, u'x')});
    const CommandRun sent = atDesk<CommandRun>(1);
    EXPECT_EQ(sent.id, *id);
    EXPECT_EQ(sent.command, command);
    NonceBook book;
    EXPECT_EQ(ActionVerifier::verify(sent.proof, DirectKind::commandRun, *id,
                                     ActionCanonical::commandFields(command, "~/code"), signer.publicKey(),
                                     ActionCanonical::commandTTL, book, QDateTime::currentDateTimeUtc()),
              std::nullopt);

    ASSERT_TRUE(testsupport::await(PhoneSideSends::stopCommand(*phone->session, *id)).ok());
    EXPECT_EQ(atDesk<CommandStop>(1).commandId, *id);
    EXPECT_EQ(prompted.reasons.size(), 1);
}

TEST_F(PhoneBridgeApprovals, WithoutAComputerNothingIsSignedOrSent) {
    pin(*phone, {});
    server.clearRequests();
    PromptedSigner prompted(signer);
    writeRequest("req-1", "Run the tests");
    const QString noComputer = "No computer is paired with this account yet.";
    const auto answered =
        testsupport::await(PhoneSideSends::answerApproval(*phone->session, requestOf("req-1"), true, false, prompted));
    ASSERT_FALSE(answered.ok());
    EXPECT_EQ(answered.error().description(), noComputer);
    const auto ran = testsupport::await(PhoneSideSends::runCommand(*phone->session, "true", "~/code", prompted));
    ASSERT_FALSE(ran.ok());
    EXPECT_EQ(ran.error().description(), noComputer);
    const auto stopped = testsupport::await(PhoneSideSends::stopCommand(*phone->session, "c1"));
    ASSERT_FALSE(stopped.ok());
    EXPECT_EQ(stopped.error().description(), noComputer);
    EXPECT_TRUE(prompted.reasons.isEmpty());
    EXPECT_TRUE(server.requests("/v1/relay/direct").isEmpty());
}

// The Node fake phone, paired as a user pairs a phone, gets the forwarded
// requests and answers them with proofs of its own key.
TEST_F(PhoneBridgeApprovals, RequestsForwardedToTheNodePhoneAreAnsweredFromIt) {
    bridgetests::NodePhone nodePhone;
    ASSERT_NO_FATAL_FAILURE(nodePhone.pairWith(*desk->session, "Ada's other phone"));
    makeBridge(approvalHooks());
    struct Case {
        const char* id;
        bool allow;
        bool always;
        QJsonObject written;
        const char* note;
    };
    const Case cases[] = {
        {"req-allow",
         true,
         true,
         {{"allow", true}, {"always", true}},
         "approval answered from iPhone allow=true result=written"},
        {"req-deny",
         false,
         true,
         {{"allow", false}, {"always", false}},
         "approval answered from iPhone allow=false result=written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        writeRequest(c.id, "Run the tests");
        // Both phones, the one paired last too.
        EXPECT_EQ(testsupport::await(bridge->forward(requestOf(c.id))), 2);
        ASSERT_TRUE(nodePhone.awaitMessage("approval.request", {{"id", c.id}}));
        EXPECT_EQ(nodePhone.bodies<PhoneApproval>().back(), requestOf(c.id));
        const QJsonObject sent =
            nodePhone.program.answerApproval(nodePhone.lastOf("approval.request"), c.allow, c.always);
        ASSERT_TRUE(sent["ok"].toBool()) << sent["error"].toString().toStdString();
        expectNote(c.note);
        QFile file(approvalFolder.filePath(QString(c.id) + ".res.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject answer = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_EQ(answer["allow"], c.written["allow"]);
        EXPECT_EQ(answer["always"], c.written["always"]);
    }
    EXPECT_EQ(notes.filter("refused").size(), 0) << notes.join('\n').toStdString();
}

TEST_F(PhoneBridgeApprovals, AnAnswerFromThePhoneIsCheckedAndWrittenOnce) {
    makeBridge(approvalHooks());
    writeRequest("req-a", "Run the tests");
    writeRequest("req-b", "Delete the build");
    // Signed for A, sent as B: the fields rebuilt from B do not match.
    ApprovalAnswer crossed = signedAnswer(requestOf("req-a"), true, QDateTime::currentDateTimeUtc());
    crossed.id = "req-b";
    handled(bridge->handle(answerMessage(crossed)));
    expectNote("approval answer from iPhone refused: badSignature");
    EXPECT_FALSE(answered("req-a"));
    EXPECT_FALSE(answered("req-b"));

    // Through the relay from the phone, then the same answer again.
    ASSERT_TRUE(
        testsupport::await(PhoneSideSends::answerApproval(*phone->session, requestOf("req-a"), true, false, signer))
            .ok());
    expectNote("approval answered from iPhone allow=true result=written");
    EXPECT_TRUE(answered("req-a"));
    const ApprovalAnswer first = atDesk<ApprovalAnswer>(1);
    handled(bridge->handle(answerMessage(first)));
    expectNote("approval answer from iPhone refused: replayed");

    // A denial, properly signed, of a request answered already.
    handled(bridge->handle(answerMessage(signedAnswer(requestOf("req-a"), false, QDateTime::currentDateTimeUtc()))));
    expectNote("approval answered from iPhone allow=false result=alreadyAnswered");

    // Signed more than a minute ago.
    handled(bridge->handle(
        answerMessage(signedAnswer(requestOf("req-b"), true, QDateTime::currentDateTimeUtc().addSecs(-61)))));
    expectNote("approval answer from iPhone refused: stale");
    EXPECT_FALSE(answered("req-b"));
}

// An answer from a phone whose pin holds no action key, or that is pinned as
// another platform, is refused as having no key. Each pin is stored before
// the computer's session first reads its pins.
struct KeylessPin {
    const char* name;
    bool actionKey;
    const char* platform;
};

class PhoneBridgeApprovalsKeyless : public PhoneBridgeApprovals, public ::testing::WithParamInterface<KeylessPin> {};

TEST_P(PhoneBridgeApprovalsKeyless, AnAnswerWithoutTheActionKeyOfAPhoneIsRefused) {
    PinnedPeer pinned =
        pinOf(*phone, "Ada's phone",
              GetParam().actionKey ? std::optional(Base64::encode(signer.publicKey().raw())) : std::nullopt);
    pinned.platform = GetParam().platform;
    pin(*desk, {pinned});
    makeBridge(approvalHooks());
    writeRequest("req-a", "Run the tests");
    handled(bridge->handle(answerMessage(signedAnswer(requestOf("req-a"), true, QDateTime::currentDateTimeUtc()))));
    expectNote("approval answer from iPhone refused: noKey");
    EXPECT_FALSE(answered("req-a"));
}

INSTANTIATE_TEST_SUITE_P(Pins, PhoneBridgeApprovalsKeyless,
                         ::testing::Values(KeylessPin{"NoActionKey", false, "ios"},
                                           KeylessPin{"PinnedAsAnotherPlatform", true, "macos"}),
                         [](const ::testing::TestParamInfo<KeylessPin>& info) { return std::string(info.param.name); });

TEST_F(PhoneBridgeApprovals, OneSubscriptionWhileStartedAndANewOneAfterAStop) {
    makeBridge(approvalHooks());
    bridge->start();
    writeRequest("req-a", "Run the tests");
    writeRequest("req-b", "Delete the build");
    ASSERT_TRUE(
        testsupport::await(PhoneSideSends::answerApproval(*phone->session, requestOf("req-a"), true, false, signer))
            .ok());
    expectNote("approval answered from iPhone allow=true result=written");
    // A second subscription would have taken the answer again, as used.
    testsupport::drainEvents();
    EXPECT_EQ(notes, QStringList{"approval answered from iPhone allow=true result=written"});

    bridge->stop();
    EXPECT_FALSE(bridge->started());
    bridge->start();
    ASSERT_TRUE(
        testsupport::await(PhoneSideSends::answerApproval(*phone->session, requestOf("req-b"), false, false, signer))
            .ok());
    expectNote("approval answered from iPhone allow=false result=written");
    EXPECT_EQ(notes.size(), 2);
}

TEST_F(PhoneBridgeApprovals, KindsThatGoToThePhonesAreIgnored) {
    makeBridge(approvalHooks());
    server.clearRequests();
    const LinkedDevice sender = testsupport::await(desk->session->phones(false))->front();
    for (const DirectKind kind : {DirectKind::commandOutput, DirectKind::macSnapshot, DirectKind::prompterAnswer,
                                  DirectKind::approvalRequest, DirectKind::prompterMirror}) {
        DirectMessage message;
        message.kind = kind;
        message.sender = sender;
        message.body = "{}";
        handled(bridge->handle(message));
    }
    // A body that does not decode as its kind is dropped without a word.
    DirectMessage broken = answerMessage(ApprovalAnswer{});
    broken.body = "{\"id\": 5}";
    handled(bridge->handle(broken));
    testsupport::drainEvents();
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_TRUE(server.requests("/v1/relay/direct").isEmpty());
    EXPECT_EQ(snapshotsTaken, 0);
}

TEST_F(PhoneBridgeApprovals, ForwardingHoldsTheLifetimeAndSchedulesASnapshot) {
    platform::ManualClock clock(QDateTime::currentDateTimeUtc());
    makeBridge(directHooks(), clock);
    struct Case {
        const char* name;
        qint64 leftSeconds;
        qint64 lifetime;
    };
    const Case cases[] = {
        {"10 s left", 10, 30},
        {"expired", -5, 30},
        {"an hour left", 3600, 600},
        {"five minutes left", 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        PhoneApproval approval;
        approval.id = "req-1";
        approval.tool = "Bash";
        approval.summary = "Run the tests";
        approval.risk = "low";
        approval.createdAt = clock.now();
        approval.expiresAt = clock.now().addSecs(c.leftSeconds);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        EXPECT_EQ(testsupport::await(bridge->forward(approval)), 1);
        const auto posts = server.requests("/v1/relay/direct");
        ASSERT_EQ(posts.size(), 1);
        const QDateTime expires =
            InternetDate::parse(posts[0].json()["envelope"].toObject()["expires_at"].toString()).value();
        EXPECT_NEAR(static_cast<double>(before.secsTo(expires)), static_cast<double>(c.lifetime), 2.0);
        EXPECT_TRUE(phoneInbox->bodies<PhoneApproval>().empty() ||
                    phoneInbox->bodies<PhoneApproval>().back().id == "req-1");
    }
    // The snapshot it asked for follows 0.2 s later.
    EXPECT_EQ(clock.nextDueIn(), 200ms);
    clock.advance(200ms);
    EXPECT_TRUE(testsupport::runUntil([&] { return snapshotsTaken == 1; }));

    // With no phone linked nothing goes and no snapshot is asked for.
    ASSERT_TRUE(testsupport::await(desk->session->revokeDevice(phoneId)).ok());
    PhoneApproval approval;
    approval.expiresAt = clock.now().addSecs(60);
    clock.advance(5s);
    EXPECT_EQ(testsupport::await(bridge->forward(approval)), 0);
    EXPECT_EQ(clock.nextDueIn(), std::nullopt);
}

}  // namespace
