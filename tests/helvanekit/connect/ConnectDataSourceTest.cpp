#include "HelvaneKit/connect/ConnectDataSource.h"
#include "InProcessConnect.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using testsupport::await;

namespace {

ViewState<WorkspaceSnapshot> loadAnswering(int status, const char* body) {
    InProcessConnect connect;
    connect.transport->answer(status, QByteArray(body));
    return await(ConnectDataSource(connect.client).load());
}

}  // namespace

TEST(ConnectDataSourceInProcess, ProjectsArePartialWithoutLiveActivityAndNeverLoaded) {
    InProcessConnect connect(QUrl(QStringLiteral("https://connect.example.test/team")));
    connect.transport->answer(200, R"({"projects":[{"id":"p1","name":"Alpha","role":"owner","version":3},)"
                                   R"({"id":"p2","name":"Beta"}],"next_cursor":"more"})");
    const ConnectDataSource source(connect.client);
    EXPECT_EQ(source.provenance(), DataProvenance::connect(QStringLiteral("https://connect.example.test/team")));
    const ViewState<WorkspaceSnapshot> state = await(source.load());
    ASSERT_EQ(state.kind(), ViewStateCase::partial);
    EXPECT_EQ(state.missing(), QStringList{"live activity"});
    const WorkspaceSnapshot workspace = *state.value();
    EXPECT_EQ(workspace.provenance, source.provenance());
    EXPECT_EQ(workspace.connection, "Connected");
    EXPECT_TRUE(workspace.agents.isEmpty());
    EXPECT_TRUE(workspace.members.isEmpty());
    EXPECT_TRUE(workspace.ready.isEmpty());
    const QString dash = QString::fromUtf8("—");
    const QString glyph = QString::fromUtf8("◌");
    EXPECT_EQ(workspace.projects, (QList<ProjectRow>{{"p1", "Alpha", "owner", glyph, false, 1, {}, 0, 0, dash},
                                                     {"p2", "Beta", "", glyph, false, 1, {}, 0, 0, dash}}));
    ASSERT_EQ(connect.transport->sent.size(), 1);
    EXPECT_FALSE(connect.transport->sent[0].url.hasQuery());
}

TEST(ConnectDataSourceInProcess, EveryFailureIsAState) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        ViewStateCase kind;
        const char* text;
        bool retryable;
    };
    const Case cases[] = {
        {"no projects", 200, R"({"projects":[]})", ViewStateCase::empty,
         "No projects yet. Start one from Ask anything.", false},
        {"403", 403, R"({"code":"forbidden","message":"Ask the owner for access.","retryable":false})",
         ViewStateCase::denied, "Ask the owner for access.", false},
        {"500 with a record", 500, R"({"code":"busy","message":"Try later.","retryable":false})", ViewStateCase::error,
         "Try later.", false},
        {"500 without one", 500, "", ViewStateCase::error, "Unexpected response", true},
        {"404", 404, R"({"code":"gone","message":"Gone.","retryable":true})", ViewStateCase::error, "Gone.", true},
        {"401", 401, R"({"code":"expired","message":"Expired.","retryable":false})", ViewStateCase::denied,
         "Sign in again to load your projects.", false},
        {"undecodable", 200, R"({"items":[]})", ViewStateCase::offline, "", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const ViewState<WorkspaceSnapshot> state = loadAnswering(each.status, each.body);
        EXPECT_EQ(state.kind(), each.kind);
        EXPECT_EQ(state.text().toStdString(), each.text);
        EXPECT_EQ(state.retryable(), each.retryable);
        EXPECT_FALSE(state.value().has_value());
        EXPECT_EQ(state.lastUpdated(), std::nullopt);
    }
}

TEST(ConnectDataSourceInProcess, TokenAndNetworkFailuresAreOfflineWithoutAValue) {
    InProcessConnect tokenless;
    tokenless.tokens->failure = platform::fail(QStringLiteral("keyring locked"));
    const ViewState<WorkspaceSnapshot> locked = await(ConnectDataSource(tokenless.client).load());
    EXPECT_EQ(locked.kind(), ViewStateCase::offline);
    EXPECT_FALSE(locked.value().has_value());

    InProcessConnect insecure(QUrl(QStringLiteral("http://connect.example.test")));
    const ViewState<WorkspaceSnapshot> refused = await(ConnectDataSource(insecure.client).load());
    EXPECT_EQ(refused.kind(), ViewStateCase::offline);
    EXPECT_TRUE(insecure.transport->sent.isEmpty());
}
