// A command signed by a phone's signer written apart from the client (in
// node, with its own canonical message and P-256 key) is run by the bridge;
// the same proof with its time one millisecond off is refused.

#include "BridgeFixture.h"
#include "HelvaneKit/link/ActionCanonical.h"

#include <QJsonDocument>
#include <QProcess>

using bridgetests::BridgeFixture;

namespace {

class NodeProofTest : public BridgeFixture {
protected:
    // The node signer's proof of `run` signed at `issuedAtMs`, with the key
    // it made pinned as the phone's action key.
    ActionProof nodeProof(const CommandRun& run, qint64 issuedAtMs) {
        QProcess node;
        node.start("node", {TAVRO_ACTION_PROOF_SIGNER, "--labels", TAVRO_DOMAIN_LABELS});
        EXPECT_TRUE(node.waitForStarted());
        node.write(QJsonDocument(QJsonObject{{"kind", "command.run"},
                                             {"id", run.id},
                                             {"fields", QJsonArray{run.command, run.folder}},
                                             {"issued_at_ms", issuedAtMs}})
                       .toJson());
        node.closeWriteChannel();
        EXPECT_TRUE(node.waitForFinished(30000));
        EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
        const QJsonObject signed_ = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
        pin(*desk, {pinOf(*phone, "Ada's phone", signed_["public_key"].toString())});
        return ActionProof{signed_["nonce"].toString(), QDateTime::fromMSecsSinceEpoch(issuedAtMs, Qt::UTC),
                           signed_["signature"].toString()};
    }
    DirectMessage arriving(const CommandRun& run) {
        DirectMessage message;
        message.kind = DirectKind::commandRun;
        message.sender = testsupport::await(desk->session->phones(false))->front();
        message.body = DirectCoding::encodeBody(run);
        return message;
    }
};

TEST_F(NodeProofTest, AProofMadeApartIsAcceptedAndOneMillisecondOffIsNot) {
    makeBridge(directHooks());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    CommandRun run{"node-1", "printf signed", "~/code", QDateTime::currentDateTimeUtc(), std::nullopt};
    run.proof = nodeProof(run, now);
    handled(bridge->handle(arriving(run)));
    const auto out = ended("node-1");
    EXPECT_EQ(joined(out), "signed");
    EXPECT_EQ(out.back().exitCode, 0);

    CommandRun shifted{"node-2", "printf signed", "~/code", QDateTime::currentDateTimeUtc(), std::nullopt};
    shifted.proof = nodeProof(shifted, now);
    shifted.proof->issuedAt = shifted.proof->issuedAt.addMSecs(1);
    handled(bridge->handle(arriving(shifted)));
    const auto refused = ended("node-2");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].error, ActionVerifier::description(ActionVerifier::Failure::badSignature));
}

}  // namespace
