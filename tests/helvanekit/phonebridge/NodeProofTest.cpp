// A command signed by a phone's signer written apart from the client (in
// node, with its own canonical message and P-256 key) is run by the bridge;
// a proof by the same key with its time one millisecond off is refused.

#include "BridgeFixture.h"
#include "HelvaneKit/link/ActionCanonical.h"

#include <QJsonDocument>
#include <QProcess>

using bridgetests::BridgeFixture;

namespace {

class NodeProofTest : public BridgeFixture {
protected:
    // The node signer's proofs of `runs`, each signed at `issuedAtMs` by one
    // key, which is pinned as the phone's action key.
    std::vector<ActionProof> nodeProofs(const std::vector<CommandRun>& runs, qint64 issuedAtMs) {
        QJsonArray actions;
        for (const CommandRun& run : runs) {
            actions.append(QJsonObject{{"kind", "command.run"},
                                       {"id", run.id},
                                       {"fields", QJsonArray{run.command, run.folder}},
                                       {"issued_at_ms", issuedAtMs}});
        }
        QProcess node;
        node.start("node", {TAVRO_ACTION_PROOF_SIGNER, "--labels", TAVRO_DOMAIN_LABELS});
        EXPECT_TRUE(node.waitForStarted());
        node.write(QJsonDocument(QJsonObject{{"actions", actions}}).toJson());
        node.closeWriteChannel();
        EXPECT_TRUE(node.waitForFinished(30000));
        EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
        const QJsonObject signed_ = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
        pin(*desk, {pinOf(*phone, "Ada's phone", signed_["public_key"].toString())});
        std::vector<ActionProof> proofs;
        for (const QJsonValue& proof : signed_["proofs"].toArray()) {
            proofs.push_back(ActionProof{proof["nonce"].toString(), QDateTime::fromMSecsSinceEpoch(issuedAtMs, Qt::UTC),
                                         proof["signature"].toString()});
        }
        EXPECT_EQ(proofs.size(), runs.size());
        return proofs;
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
    std::vector<CommandRun> runs{
        {"node-1", "printf signed", "~/code", QDateTime::currentDateTimeUtc(), std::nullopt},
        {"node-2", "printf signed", "~/code", QDateTime::currentDateTimeUtc(), std::nullopt},
    };
    const std::vector<ActionProof> proofs = nodeProofs(runs, now);
    ASSERT_EQ(proofs.size(), 2u);
    runs[0].proof = proofs[0];
    handled(bridge->handle(arriving(runs[0])));
    const auto out = ended("node-1");
    EXPECT_EQ(joined(out), "signed");
    EXPECT_EQ(out.back().exitCode, 0);

    runs[1].proof = proofs[1];
    runs[1].proof->issuedAt = runs[1].proof->issuedAt.addMSecs(1);
    handled(bridge->handle(arriving(runs[1])));
    const auto refused = ended("node-2");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].error, ActionVerifier::description(ActionVerifier::Failure::badSignature));
}

}  // namespace
