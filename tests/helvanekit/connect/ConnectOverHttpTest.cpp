// The connect client and the connect data source over real HTTP: the
// default transport on a network access manager, against the fake platform
// server on 127.0.0.1.

#include "ConnectTestValues.h"
#include "HelvaneKit/connect/ConnectClient.h"
#include "HelvaneKit/connect/ConnectDataSource.h"
#include "HelvaneKit/connect/NetworkAccessTransport.h"
#include "InProcessConnect.h"
#include "fakes/platform/FakePlatformServer.h"
#include "support/Await.h"
#include "support/TestNetwork.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using testsupport::await;

namespace {

const QJsonObject task{{"id", "t1"},
                       {"project_id", "p/1"},
                       {"title", "Check the booking flow"},
                       {"state", "RUNNING"},
                       {"desired_state", "RUNNING"},
                       {"version", 2},
                       {"profile", "default"},
                       {"acceptance", QJsonArray{"tests pass"}}};

class ConnectOverHttp : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server.failure(), "");
        token = server.control("POST", "/connect/session", QJsonObject{{"subject", "ada"}, {"name", "Ada"}})
                    .value("access_token")
                    .toString();
        ASSERT_FALSE(token.isEmpty());
    }

    std::shared_ptr<ConnectClient> client(std::optional<QString> bearer, QUrl base = {}) {
        return std::make_shared<ConnectClient>(base.isEmpty() ? server.baseUrl() : base,
                                               std::make_shared<NetworkAccessTransport>(network),
                                               std::make_shared<FixedTokens>(std::move(bearer)));
    }

    void listProjects(const QJsonArray& projects, int pageSize = 50) {
        server.control("POST", "/connect/projects", QJsonObject{{"projects", projects}, {"page_size", pageSize}});
    }

    ViewState<WorkspaceSnapshot> loadWorkspace(std::optional<QString> bearer, QUrl base = {}) {
        return await(ConnectDataSource(client(std::move(bearer), std::move(base))).load());
    }

    fakes::FakePlatformServer server;
    testsupport::TestNetwork network;
    QString token;
};

}  // namespace

TEST_F(ConnectOverHttp, TheUserAndTheProjectsPageByPage) {
    const auto me = await(client(token)->me());
    ASSERT_TRUE(me.ok());
    EXPECT_FALSE(me->userId.isEmpty());
    EXPECT_FALSE(me->edition.isEmpty());

    listProjects({QJsonObject{{"id", "p1"}, {"name", "Alpha"}, {"role", "owner"}, {"version", 3}},
                  QJsonObject{{"id", "p2"}, {"name", "Beta"}}, QJsonObject{{"id", "p3"}, {"name", "Gamma"}}},
                 2);
    const std::shared_ptr<ConnectClient> connect = client(token);
    const auto first = await(connect->projects(std::nullopt));
    ASSERT_TRUE(first.ok());
    ASSERT_EQ(first->projects.size(), 2);
    EXPECT_EQ(first->projects[0], (ProjectSummary{"p1", "Alpha", QStringLiteral("owner"), 3}));
    ASSERT_TRUE(first->nextCursor.has_value());
    const auto second = await(connect->projects(first->nextCursor));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->projects, (QList<ProjectSummary>{{"p3", "Gamma", std::nullopt, std::nullopt}}));
    EXPECT_EQ(second->nextCursor, std::nullopt);

    const QList<fakes::FakePlatformServer::Received> asked = server.requests(QStringLiteral("/v1/projects"));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].header("authorization"), QStringLiteral("Bearer ") + token);
    EXPECT_EQ(asked[0].header("accept"), "application/json");
    EXPECT_FALSE(asked[0].has("idempotency-key"));
    EXPECT_FALSE(asked[0].has("content-type"));
}

TEST_F(ConnectOverHttp, ASnapshotWhoseIdHoldsASlashIsOneSegment) {
    server.control("POST", "/connect/snapshots",
                   QJsonObject{{"project_id", "p/1"}, {"seq", 41}, {"tasks", QJsonArray{task}}});
    const auto snapshot = await(client(token)->snapshot(QStringLiteral("p/1")));
    ASSERT_TRUE(snapshot.ok());
    EXPECT_EQ(snapshot->projectId, "p/1");
    EXPECT_EQ(snapshot->seq, 41);
    ASSERT_EQ(snapshot->tasks.size(), 1);
    EXPECT_EQ(snapshot->tasks[0].title, "Check the booking flow");

    const auto missing = await(client(token)->snapshot(QStringLiteral("nowhere")));
    const ConnectClientError notFound = clientErrorOf(missing);
    ASSERT_NE(notFound.apiError(), nullptr);
    EXPECT_EQ(notFound.apiError()->httpStatus, 404);
}

TEST_F(ConnectOverHttp, MessagesAndEnvelopesArePostedWithTheirKeysAndAcknowledged) {
    const std::shared_ptr<ConnectClient> connect = client(token);
    const PostMessageRequest message{
        QStringLiteral("client-7"), {QStringLiteral("p1")}, 5, {sampleEnvelope(QStringLiteral("env-a"))}};
    const auto posted = await(connect->postMessage(QStringLiteral("global"), message, QStringLiteral("key-1")));
    ASSERT_TRUE(posted.ok());
    EXPECT_EQ(posted->state, "accepted");
    const auto again = await(connect->postMessage(QStringLiteral("global"), message, QStringLiteral("key-1")));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->messageId, posted->messageId);
    const QList<fakes::FakePlatformServer::Received> posts =
        server.requests(QStringLiteral("/v1/conversations/global/messages"));
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(posts[0].header("idempotency-key"), "key-1");
    EXPECT_EQ(posts[0].header("content-type"), "application/json");
    EXPECT_TRUE(posts[0].body.startsWith(R"({"client_message_id":"client-7","envelopes":[{"ciphertext")"))
        << posts[0].body.toStdString();

    const auto submitted =
        await(connect->submitEnvelope(sampleEnvelope(QStringLiteral("env-b")), QStringLiteral("key-2")));
    ASSERT_TRUE(submitted.ok());
    EXPECT_EQ(*submitted, (EnvelopeSubmitResponse{"env-b", "queued"}));
    const auto waiting = await(connect->pendingEnvelopes());
    ASSERT_TRUE(waiting.ok());
    EXPECT_EQ(waiting->envelopes, QList<RelayEnvelope>{sampleEnvelope(QStringLiteral("env-b"))});
    EXPECT_TRUE(await(connect->ackEnvelope(QStringLiteral("env-b"), QStringLiteral("key-3"))).ok());
    const auto drained = await(connect->pendingEnvelopes());
    ASSERT_TRUE(drained.ok());
    EXPECT_TRUE(drained->envelopes.isEmpty());
}

TEST_F(ConnectOverHttp, ARedirectIsAnAnswerNotARoadToAnotherServer) {
    server.fault(QJsonObject{{"redirect", 307}});
    const ConnectClientError moved = clientErrorOf(await(client(token)->me()));
    ASSERT_NE(moved.apiError(), nullptr);
    EXPECT_EQ(moved.apiError()->code, "http_307");
    EXPECT_EQ(moved.apiError()->httpStatus, 307);
    EXPECT_EQ(server.witnessHits(), 0);
}

TEST_F(ConnectOverHttp, WithoutASessionTheServiceSays401) {
    EXPECT_EQ(clientErrorOf(await(client(std::nullopt)->me())), ConnectClientError::unauthenticated());
    // The device list wants a device session; a user's token is not one.
    EXPECT_EQ(clientErrorOf(await(client(token)->devices())), ConnectClientError::unauthenticated());
}

TEST_F(ConnectOverHttp, TheWorkspaceLoadsTheFirstPageAsPartial) {
    EXPECT_EQ(loadWorkspace(token).text(), "No projects yet. Start one from Ask anything.");

    listProjects(
        {QJsonObject{{"id", "p1"}, {"name", "Alpha"}, {"role", "owner"}}, QJsonObject{{"id", "p2"}, {"name", "Beta"}}},
        1);
    const ViewState<WorkspaceSnapshot> state = loadWorkspace(token);
    ASSERT_EQ(state.kind(), ViewStateCase::partial);
    EXPECT_EQ(state.missing(), QStringList{"live activity"});
    const WorkspaceSnapshot workspace = *state.value();
    ASSERT_EQ(workspace.projects.size(), 1);
    EXPECT_EQ(workspace.projects[0].summary, "owner");
    EXPECT_EQ(workspace.connection, "Connected");
    EXPECT_EQ(workspace.provenance, DataProvenance::connect(server.baseUrl().toString()));
}

TEST_F(ConnectOverHttp, EveryRefusalOfTheServiceIsAStateOfTheWorkspace) {
    server.reply(403,
                 QJsonObject{{"code", "forbidden"}, {"message", "Ask the owner for access."}, {"retryable", false}});
    const ViewState<WorkspaceSnapshot> denied = loadWorkspace(token);
    EXPECT_EQ(denied.kind(), ViewStateCase::denied);
    EXPECT_EQ(denied.text(), "Ask the owner for access.");

    server.reply(500, QJsonObject{{"code", "busy"}, {"message", "The service is busy."}, {"retryable", true}});
    const ViewState<WorkspaceSnapshot> busy = loadWorkspace(token);
    EXPECT_EQ(busy.kind(), ViewStateCase::error);
    EXPECT_EQ(busy.text(), "The service is busy.");
    EXPECT_TRUE(busy.retryable());

    server.replyText(500, QStringLiteral("Internal Server Error"));
    const ViewState<WorkspaceSnapshot> broken = loadWorkspace(token);
    EXPECT_EQ(broken.kind(), ViewStateCase::error);
    EXPECT_EQ(broken.text(), "Unexpected response");
    EXPECT_TRUE(broken.retryable());

    const ViewState<WorkspaceSnapshot> signedOut = loadWorkspace(QStringLiteral("not-a-token"));
    EXPECT_EQ(signedOut.kind(), ViewStateCase::denied);
    EXPECT_EQ(signedOut.text(), "Sign in again to load your projects.");

    server.reply(200, QJsonObject{{"items", QJsonArray{}}});
    const ViewState<WorkspaceSnapshot> unreadable = loadWorkspace(token);
    EXPECT_EQ(unreadable.kind(), ViewStateCase::offline);
    EXPECT_FALSE(unreadable.value().has_value());

    // The network access manager tries a dropped request once more.
    server.fault(QJsonObject{{"drop", true}});
    server.fault(QJsonObject{{"drop", true}});
    const ViewState<WorkspaceSnapshot> dropped = loadWorkspace(token);
    EXPECT_EQ(dropped.kind(), ViewStateCase::offline);
    EXPECT_FALSE(dropped.value().has_value());
}

TEST_F(ConnectOverHttp, AServiceOutOfReachIsOfflineWithoutAValue) {
    const ViewState<WorkspaceSnapshot> unreachable = loadWorkspace(token, fakes::FakePlatformServer::closedUrl());
    EXPECT_EQ(unreachable.kind(), ViewStateCase::offline);
    EXPECT_FALSE(unreachable.value().has_value());
    EXPECT_EQ(unreachable.lastUpdated(), std::nullopt);
}

TEST(NetworkAccessTransportAlone, AnAnswerWithoutAnHttpStatusIsNoHttpAnswer) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("answer.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
    file.close();
    testsupport::TestNetwork network;
    NetworkAccessTransport transport(network);
    HTTPRequest request;
    request.method = QStringLiteral("GET");
    request.url = QUrl::fromLocalFile(file.fileName());
    const auto answer = await(transport.send(request));
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(), ConnectFailure(ConnectClientError::transport(QStringLiteral("non-HTTP response"))));
}

TEST(NetworkAccessTransportAlone, ANetworkFailureIsHandedOnAsItsOwn) {
    testsupport::TestNetwork network;
    NetworkAccessTransport transport(network);
    HTTPRequest request;
    request.method = QStringLiteral("GET");
    request.url = fakes::FakePlatformServer::closedUrl();
    const auto answer = await(transport.send(request));
    ASSERT_FALSE(answer.ok());
    ASSERT_NE(answer.error().passedOn(), nullptr);
    EXPECT_FALSE(answer.error().passedOn()->message.isEmpty());
    EXPECT_EQ(answer.error().clientError(), nullptr);
}
