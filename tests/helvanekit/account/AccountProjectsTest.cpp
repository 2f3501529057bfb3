// The account's own records through the account session against the fake
// platform server: the signed-in user, projects, invites, members, tasks,
// notifications and runner grants, each with the token it is sent with,
// and the replies that read whole or fail whole.

#include "AccountDevice.h"
#include "AccountFailures.h"
#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "fakes/platform/FakePlatformServer.h"
#include "support/Await.h"

#include <QJsonArray>

#include <functional>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

// A team project owned by the user, with all four fields a project can have. Tests remove a key
// from it to get an incomplete one.
QJsonObject project(const QString& id, const QString& alias) {
    return {{"id", id}, {"alias", alias}, {"kind", "team"}, {"role", "owner"}};
}

// Drops the value type, so that results of different calls can stand in one table. A success
// becomes nullopt.
template <typename T>
std::optional<AccountFailure> failureOf(const AccountResult<T>& result) {
    return result.ok() ? std::nullopt : std::optional<AccountFailure>(result.error());
}

// GoogleTest builds a new fixture for each test, so recorded requests and scripted replies do not
// carry over. Devices are locals of the test body and are gone before the server is destroyed.
class AccountProjectsTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so a server that did not start
    // is reported once and not as a row of failed requests.
    void SetUp() override { ASSERT_EQ(server.failure(), ""); }

    // A device of `subject`, signed in and enrolled, with a device token.
    std::unique_ptr<AccountDevice> enrolled(const QString& subject, const QString& name) {
        return enrolledDevice(server.baseUrl(), subject, name);
    }

    // The one request to `path` since the last clearRequests().
    fakes::FakePlatformServer::Received only(const QString& path) {
        // ASSERT_EQ cannot be used in a function that returns a value, so the count is only
        // expected. An empty default is then returned, because at(0) on an empty list would abort
        // the whole run.
        const auto asked = server.requests(path);
        EXPECT_EQ(asked.size(), 1) << path.toStdString();
        return asked.isEmpty() ? fakes::FakePlatformServer::Received{} : asked.at(0);
    }

    fakes::FakePlatformServer server;
};

// The same two calls are made in three states: not signed in, signed in as a user, and enrolled
// with a device token. What is compared is the Authorization header that the server received.
TEST_F(AccountProjectsTest, TheUserAndProjectsAreAskedForByDeviceByUserOrWithoutCredentials) {
    AccountDevice fresh(server.baseUrl());
    const auto anonymous = await(fresh.session->me());
    ASSERT_FALSE(anonymous.ok());
    // Without credentials the request is still sent and the refusal comes from the server.
    // Operations that need an enrolled device fail before they send anything.
    EXPECT_EQ(accountErrorOf(anonymous.error()).status(), 401);
    EXPECT_FALSE(only("/v1/me").has("Authorization"));
    // The scripted list makes the call succeed whoever asks, which leaves the header as the only
    // thing under test.
    server.reply(200, QJsonObject{{"projects", QJsonArray()}}, "/v1/projects");
    ASSERT_TRUE(await(fresh.session->projects()).ok());
    EXPECT_FALSE(only("/v1/projects").has("Authorization"));

    // The anonymous requests went to the same two paths. Left in place, only() would count two
    // requests and return the older one.
    server.clearRequests();
    ASSERT_TRUE(await(fresh.session->devSignIn("ada", "Ada")).ok());
    const auto signedIn = await(fresh.session->me());
    ASSERT_TRUE(signedIn.ok()) << signedIn.error().description().toStdString();
    EXPECT_EQ(signedIn->displayName, "Ada");
    EXPECT_EQ(signedIn->personalProjectId, std::nullopt);
    EXPECT_EQ(only("/v1/me").header("Authorization"), "Bearer " + *fresh.session->userToken());
    server.reply(200, QJsonObject{{"projects", QJsonArray()}}, "/v1/projects");
    ASSERT_TRUE(await(fresh.session->projects()).ok());
    EXPECT_EQ(only("/v1/projects").header("Authorization"), "Bearer " + *fresh.session->userToken());

    // "Bo" serves as both the device's name and the user's display name, which is why me() answers
    // with it below.
    const auto desk = enrolled("bo", "Bo");
    server.clearRequests();
    const auto byDevice = await(desk->session->me());
    ASSERT_TRUE(byDevice.ok()) << byDevice.error().description().toStdString();
    EXPECT_EQ(byDevice->displayName, "Bo");
    EXPECT_EQ(only("/v1/me").header("Authorization"), "Bearer " + *desk->session->deviceToken());
    server.reply(200, QJsonObject{{"projects", QJsonArray()}}, "/v1/projects");
    ASSERT_TRUE(await(desk->session->projects()).ok());
    EXPECT_EQ(only("/v1/projects").header("Authorization"), "Bearer " + *desk->session->deviceToken());
}

// Follows one project from its creation to a runner grant, with Ada as owner and Bo as the invited
// member. Each step uses ids and tokens returned by an earlier one, so the order of the blocks
// matters.
TEST_F(AccountProjectsTest, AProjectIsMadeSharedByInviteAndGrantedToARunner) {
    const auto ada = enrolled("ada", "Ada");
    const auto bo = enrolled("bo", "Bo");
    server.clearRequests();

    const auto made = await(ada->session->createProject("Harbour"));
    ASSERT_TRUE(made.ok()) << made.error().description().toStdString();
    EXPECT_EQ(made->alias, "Harbour");
    EXPECT_EQ(made->kind, "team");
    EXPECT_EQ(made->role, "owner");
    // Has to be read before anything else asks this path. The body is compared as raw text, so an
    // extra key or a space would fail. The idempotency key only has to be present.
    const auto created = only("/v1/projects");
    EXPECT_EQ(created.body, R"({"alias":"Harbour"})");
    EXPECT_FALSE(created.header("Idempotency-Key").isEmpty());

    const auto invite = await(ada->session->createInvite(made->id, "member"));
    ASSERT_TRUE(invite.ok()) << invite.error().description().toStdString();
    EXPECT_EQ(invite->role, "member");
    // A lower bound of six days, not an exact time, so the time the test itself takes does not
    // matter.
    EXPECT_GT(invite->expiresAt, QDateTime::currentDateTimeUtc().addDays(6));
    // Checked before the invites are listed, because listing asks the same path and only() would
    // then find two requests.
    EXPECT_EQ(only("/v1/projects/" + made->id + "/invites").body, R"({"role":"member"})");
    const auto open = await(ada->session->invites(made->id));
    ASSERT_TRUE(open.ok()) << open.error().description().toStdString();
    ASSERT_EQ(open->size(), 1u);
    EXPECT_EQ(open->at(0).id, invite->inviteId);
    EXPECT_EQ(open->at(0).state, "pending");
    EXPECT_EQ(open->at(0).acceptedAt, std::nullopt);
    EXPECT_EQ(open->at(0).acceptedBy, std::nullopt);

    const auto joined = await(bo->session->acceptInvite(invite->token));
    ASSERT_TRUE(joined.ok()) << joined.error().description().toStdString();
    EXPECT_EQ(joined->id, made->id);
    EXPECT_EQ(joined->role, "member");
    EXPECT_EQ(only("/v1/invites/accept").json(), (QJsonObject{{"token", invite->token}}));
    // An invite can be used once. The same user with the same token is now told that there is no
    // such invite, not that he has already joined.
    const auto again = await(bo->session->acceptInvite(invite->token));
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(accountErrorOf(again.error()).code(), "invite_not_found");

    const auto accepted = await(ada->session->invites(made->id));
    ASSERT_TRUE(accepted.ok());
    ASSERT_EQ(accepted->size(), 1u);
    EXPECT_EQ(accepted->at(0).state, "accepted");
    // The invite names who accepted it by user id, while the notification below gives the display
    // name "Bo".
    EXPECT_EQ(accepted->at(0).acceptedBy, await(bo->session->me())->userId);
    ASSERT_TRUE(accepted->at(0).acceptedAt.has_value());
    const auto news = await(ada->session->notifications());
    ASSERT_TRUE(news.ok()) << news.error().description().toStdString();
    ASSERT_EQ(news->size(), 1u);
    EXPECT_EQ(news->at(0).kind, "invite_accepted");
    EXPECT_EQ(news->at(0).projectAlias, "Harbour");
    EXPECT_EQ(news->at(0).from, "Bo");

    // Puts the tasks straight into the server through its control side. The second has a state and
    // a time that are free text, to show that the client passes both through unparsed.
    server.control("POST", "/projects/" + made->id + "/tasks",
                   QJsonObject{{"tasks", QJsonArray{QJsonObject{{"id", "t1"},
                                                                {"state", "running"},
                                                                {"updated_at", "2026-12-19T10:00:00.5+01:00"},
                                                                {"assigned_runner", QJsonValue::Null}},
                                                    QJsonObject{{"id", "t2"},
                                                                {"state", "any words"},
                                                                {"updated_at", "a while ago"},
                                                                {"assigned_runner", "runner-7"}}}}});
    const auto tasks = await(bo->session->tasks(made->id));
    ASSERT_TRUE(tasks.ok()) << tasks.error().description().toStdString();
    // The time keeps its ".5" and its "+01:00" offset as sent, and a null runner reads as no
    // runner. Invite dates, in contrast, are parsed.
    const std::vector<AccountSession::TaskInfo> expected{{"t1", "running", "2026-12-19T10:00:00.5+01:00", std::nullopt},
                                                         {"t2", "any words", "a while ago", "runner-7"}};
    EXPECT_EQ(*tasks, expected);

    // A grant needs a runner, so one is added to Ada's account as a trusted device. Its id comes
    // from the server's answer.
    const QString runner = server
                               .control("POST", "/account-devices",
                                        QJsonObject{{"user_id", await(ada->session->me())->userId},
                                                    {"platform", "runner-linux"},
                                                    {"name", "Builder"},
                                                    {"state", "trusted"}})
                               .value("device_id")
                               .toString();
    // Counts from the clearing at the top of the test, after both devices had got their tokens,
    // and must come before the next clearing.
    EXPECT_EQ(server.requests("/v1/devices/session").size(), 0) << "each call keeps the device token for the next";
    // From here on only Ada's session makes calls, which is what lets the loop at the end expect
    // her token on every request. Bo's earlier requests would fail it.
    server.clearRequests();
    const auto granted = await(ada->session->grantRunner(made->id, runner));
    ASSERT_TRUE(granted.ok()) << granted.error().description().toStdString();
    EXPECT_EQ(only("/v1/projects/" + made->id + "/grants").json(),
              (QJsonObject{{"resource_id", runner}, {"scope", "task_execution"}}));
    const QJsonArray grants = server.control("GET", "/grants").value("grants").toArray();
    ASSERT_EQ(grants.size(), 1);
    EXPECT_EQ(grants.at(0).toObject().value("resource_id").toString(), runner);
    // Ada's own device is on the account too but is no runner, so the server refuses it as one.
    const auto notARunner = await(ada->session->grantRunner(made->id, *ada->session->deviceId()));
    ASSERT_FALSE(notARunner.ok());
    EXPECT_EQ(accountErrorOf(notARunner.error()).code(), "runner_not_found");

    for (const auto& each : server.requests()) {
        // Only paths under /v1/ are held to the device token; other requests the server recorded
        // are passed over.
        if (each.path.startsWith("/v1/")) {
            EXPECT_EQ(each.header("Authorization"), "Bearer " + *ada->session->deviceToken())
                << each.path.toStdString();
        }
    }
}

// Ids are escaped before they go into the path. In "a/b c?d" a bare slash would start a new
// segment and a bare question mark a query, so it is sent as "a%2Fb%20c%3Fd". "../x" keeps its
// dots but loses its slash, so it cannot climb to the parent path.
TEST_F(AccountProjectsTest, AnIdGoesIntoThePathAsOneSegment) {
    const auto ada = enrolled("ada", "Ada");
    server.clearRequests();
    // The replies are bound to no path, since the path is what is being tested. Each holds all
    // three keys, so whichever call gets it finds the list it reads.
    for (int each = 0; each < 3; ++each) {
        server.reply(200, QJsonObject{{"tasks", QJsonArray()}, {"members", QJsonArray()}, {"invites", QJsonArray()}});
    }
    ASSERT_TRUE(await(ada->session->tasks("a/b c?d")).ok());
    ASSERT_TRUE(await(ada->session->projectMembers("../x")).ok());
    ASSERT_TRUE(await(ada->session->invites("team-42")).ok());
    const auto asked = server.requests();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].path, "/v1/projects/a%2Fb%20c%3Fd/tasks");
    EXPECT_EQ(asked[1].path, "/v1/projects/..%2Fx/snapshot");
    EXPECT_EQ(asked[2].path, "/v1/projects/team-42/invites");
}

// One unreadable project fails the whole list and is not silently left out, so a caller can't
// mistake a partial list for a complete one.
TEST_F(AccountProjectsTest, TheProjectListReadsWholeOrFailsWhole) {
    const auto ada = enrolled("ada", "Ada");
    const QJsonObject noRole{{"id", "p2"}, {"alias", "Quay"}, {"kind", "personal"}};
    QJsonObject noKind = project("p3", "Dock");
    noKind.remove("kind");
    struct Case {
        const char* what;
        QJsonValue answer;
        // Nullopt means that the reply must fail to decode. An empty vector means that it reads
        // well and holds no projects.
        std::optional<std::vector<AccountProject>> projects;
    };
    // A missing role is allowed, but a missing kind is not, and a role of the wrong type fails
    // instead of counting as missing. The unknown key "next" is ignored. The list p2, p1, p2 comes
    // back in that order, with neither sorting nor merging.
    const Case cases[] = {
        {"an empty list", QJsonObject{{"projects", QJsonArray()}}, std::vector<AccountProject>{}},
        {"no key", QJsonObject{}, std::nullopt},
        {"a null list", QJsonObject{{"projects", QJsonValue::Null}}, std::nullopt},
        {"not a list", QJsonObject{{"projects", QJsonObject{}}}, std::nullopt},
        {"the server's order, duplicates kept",
         QJsonObject{{"projects", QJsonArray{noRole, project("p1", "Harbour"), noRole}}, {"next", 2}},
         std::vector<AccountProject>{{"p2", "Quay", "personal", std::nullopt},
                                     {"p1", "Harbour", "team", "owner"},
                                     {"p2", "Quay", "personal", std::nullopt}}},
        {"one project without a kind",
         QJsonObject{{"projects", QJsonArray{project("p1", "Harbour"), noRole, noKind, project("p4", "Pier")}}},
         std::nullopt},
        {"a role that is not text",
         QJsonObject{{"projects", QJsonArray{QJsonObject{{"id", "p"}, {"alias", "a"}, {"kind", "k"}, {"role", 3}}}}},
         std::nullopt},
    };
    for (const Case& each : cases) {
        server.reply(200, each.answer, "/v1/projects");
        const auto listed = await(ada->session->projects());
        // Has to stop the test on a mismatch: the branch below dereferences both the result and
        // the expected list.
        ASSERT_EQ(listed.ok(), each.projects.has_value()) << each.what;
        if (listed.ok()) {
            EXPECT_EQ(*listed, *each.projects) << each.what;
        } else {
            // The server answered 200, so the failure must be one of decoding and not an account
            // error.
            EXPECT_NE(listed.error().decodingError(), nullptr) << each.what;
        }
    }
}

// Reads, writes and reads again. A field that is lost or altered on the way shows up as a
// difference between the two values.
TEST_F(AccountProjectsTest, AProjectWithoutARoleIsWrittenWithoutOne) {
    const auto read = ReplyReading<AccountProject>::read(R"({"id":"p1","alias":"Harbour","kind":"team","x":1})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->role, std::nullopt);
    const WireValue written = read->toWire();
    // Three members are id, alias and kind. The unknown "x" was dropped in reading, and the absent
    // role is left out, not written as null.
    ASSERT_EQ(written.members().size(), 3u);
    EXPECT_EQ(written.find(u"role"), nullptr);
    const auto again = ReplyReading<AccountProject>::read(*CanonicalJson::write(written));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *read);

    // The 250 milliseconds are there to show that writing a date keeps its fraction.
    const InviteCreated invite{"i1", "tok", QDateTime(QDate(2026, 12, 26), QTime(9, 30, 0, 250), Qt::UTC), "member"};
    const auto inviteAgain = ReplyReading<InviteCreated>::read(*CanonicalJson::write(invite.toWire()));
    ASSERT_TRUE(inviteAgain.ok()) << inviteAgain.error().description.toStdString();
    EXPECT_EQ(*inviteAgain, invite);
}

// Three invites cover the forms an acceptance can take: null in the first, filled in the second,
// and keys that are absent in the third. Null and absent must read alike.
TEST_F(AccountProjectsTest, InvitesReadDatesWithOrWithoutAFractionAndNoAcceptance) {
    const auto ada = enrolled("ada", "Ada");
    const QJsonObject whole{{"id", "i1"},
                            {"role", "member"},
                            {"created_at", "2026-12-19T10:00:00Z"},
                            {"expires_at", "2026-12-26T10:00:00+02:00"},
                            {"accepted_at", QJsonValue::Null},
                            {"accepted_by", QJsonValue::Null},
                            {"state", "pending"}};
    const QJsonObject fraction{{"id", "i2"},
                               {"role", "viewer"},
                               {"created_at", "2026-12-19T10:00:00.250Z"},
                               {"expires_at", "2026-12-26T10:00:00.5Z"},
                               {"accepted_at", "2026-12-20T08:00:00Z"},
                               {"accepted_by", "user-9"},
                               {"state", "accepted"},
                               {"token_hint", "ignored"}};
    const QJsonObject absent{{"id", "i3"},
                             {"role", "member"},
                             {"created_at", "2026-12-19T10:00:00Z"},
                             {"expires_at", "2026-12-26T10:00:00Z"},
                             {"state", "revoked"}};
    server.reply(200, QJsonObject{{"invites", QJsonArray{whole, fraction, absent}}});
    const auto listed = await(ada->session->invites("p1"));
    ASSERT_TRUE(listed.ok()) << listed.error().description().toStdString();
    ASSERT_EQ(listed->size(), 3u);
    const QDateTime created(QDate(2026, 12, 19), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(listed->at(0).createdAt, created);
    // 10:00 at +02:00 is 08:00 UTC, so the offset is applied and not just cut off.
    EXPECT_EQ(listed->at(0).expiresAt, QDateTime(QDate(2026, 12, 26), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(listed->at(0).acceptedAt, std::nullopt);
    EXPECT_EQ(listed->at(0).acceptedBy, std::nullopt);
    // The fraction ".250" must arrive as 250 milliseconds after the full second.
    EXPECT_EQ(listed->at(1).createdAt, created.addMSecs(250));
    EXPECT_EQ(listed->at(1).acceptedAt, QDateTime(QDate(2026, 12, 20), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(listed->at(1).acceptedBy, "user-9");
    EXPECT_EQ(listed->at(2).acceptedAt, std::nullopt);
    EXPECT_EQ(listed->at(2).state, "revoked");

    // A date without a time, a word and a bare number. Each goes into accepted_at, which may be
    // null or missing, to show that a value which is present but unreadable is an error and not
    // "not accepted". The readable invite beside it does not save the list.
    for (const QJsonValue& date : {QJsonValue("2026-12-19"), QJsonValue("yesterday"), QJsonValue(1766138400)}) {
        QJsonObject bad = fraction;
        bad.insert("accepted_at", date);
        server.reply(200, QJsonObject{{"invites", QJsonArray{whole, bad}}});
        const auto refused = await(ada->session->invites("p1"));
        ASSERT_FALSE(refused.ok()) << date.toVariant().toString().toStdString();
        EXPECT_NE(refused.error().decodingError(), nullptr);
    }
}

// The members are picked out of a larger project snapshot. The task in it has only an id, and the
// call still succeeds, so the rest of the snapshot need not be complete.
TEST_F(AccountProjectsTest, MembersComeFromTheSnapshotWhateverElseItHolds) {
    const auto ada = enrolled("ada", "Ada");
    const QJsonObject snapshot{
        {"project_id", "p1"},
        {"seq", 41},
        {"tasks", QJsonArray{QJsonObject{{"id", "t1"}}}},
        {"members", QJsonArray{QJsonObject{{"user_id", "u1"}, {"display_name", "Ada"}, {"role", "owner"}},
                               QJsonObject{{"user_id", "u1"}, {"display_name", "Ada L."}, {"role", "member"}},
                               QJsonObject{{"user_id", "u2"}, {"display_name", "Bo"}, {"role", "member"}}}}};
    server.reply(200, snapshot, "/v1/projects/p1/snapshot");
    const auto members = await(ada->session->projectMembers("p1"));
    ASSERT_TRUE(members.ok()) << members.error().description().toStdString();
    ASSERT_EQ(members->size(), 3u);
    // Both entries are for user u1 but differ in name and role. They share an id yet are not
    // equal, and the list keeps both.
    EXPECT_EQ(members->at(0).id(), members->at(1).id());
    EXPECT_NE(members->at(0), members->at(1));
    EXPECT_EQ(members->at(2), (AccountProjectMember{"u2", "Bo", "member"}));

    // A snapshot without the members key is an error. Read as an empty list, it would look like a
    // project that nobody belongs to.
    server.reply(200, QJsonObject{{"project_id", "p1"}, {"tasks", QJsonArray()}}, "/v1/projects/p1/snapshot");
    const auto none = await(ada->session->projectMembers("p1"));
    ASSERT_FALSE(none.ok());
    EXPECT_NE(none.error().decodingError(), nullptr);
}

// Nothing in the reply to a grant is used, but it must still be JSON: an object, an array and a
// number all complete the call.
TEST_F(AccountProjectsTest, AGrantCompletesOnAnyJsonAndFailsOnAnEmptyBody) {
    const auto ada = enrolled("ada", "Ada");
    for (const QJsonValue& answer : {QJsonValue(QJsonObject{}), QJsonValue(QJsonArray{1, 2}), QJsonValue(7),
                                     QJsonValue(QJsonObject{{"grant_id", "g1"}})}) {
        server.reply(200, answer, "/v1/projects/p1/grants");
        EXPECT_TRUE(await(ada->session->grantRunner("p1", "runner-1")).ok());
    }
    // Status 200 alone is not enough. This answer and the plain word below both fail in decoding,
    // although neither is reported by the server as an error.
    server.reply(200, QJsonValue::Null, "/v1/projects/p1/grants");
    const auto empty = await(ada->session->grantRunner("p1", "runner-1"));
    ASSERT_FALSE(empty.ok());
    EXPECT_NE(empty.error().decodingError(), nullptr);
    server.replyText(200, "granted", "/v1/projects/p1/grants");
    const auto text = await(ada->session->grantRunner("p1", "runner-1"));
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().decodingError(), nullptr);
}

// The device is signed in but not enrolled. me() and projects() fall back to the user token in
// that state; these eight operations do not.
TEST_F(AccountProjectsTest, DeviceOperationsOfAnUnenrolledDeviceSendNothing) {
    AccountDevice fresh(server.baseUrl());
    ASSERT_TRUE(await(fresh.session->devSignIn("ada", "Ada")).ok());
    AccountSession& session = *fresh.session;
    // The lambdas put off each call until the loop runs it, after the requests are cleared.
    // failureOf() brings their different result types down to one.
    const std::pair<const char*, std::function<std::optional<AccountFailure>()>> operations[] = {
        {"tasks", [&] { return failureOf(await(session.tasks("p1"))); }},
        {"notifications", [&] { return failureOf(await(session.notifications())); }},
        {"createProject", [&] { return failureOf(await(session.createProject(""))); }},
        {"createInvite", [&] { return failureOf(await(session.createInvite("p1", "member"))); }},
        {"invites", [&] { return failureOf(await(session.invites("p1"))); }},
        {"acceptInvite", [&] { return failureOf(await(session.acceptInvite("tok"))); }},
        {"projectMembers", [&] { return failureOf(await(session.projectMembers("p1"))); }},
        {"grantRunner", [&] { return failureOf(await(session.grantRunner("p1", "d1"))); }},
    };
    server.clearRequests();
    for (const auto& [name, run] : operations) {
        const std::optional<AccountFailure> failure = run();
        ASSERT_TRUE(failure.has_value()) << name;
        EXPECT_EQ(accountErrorOf(*failure), AccountError::notEnrolled()) << name;
    }
    // Counts requests to every path, so an attempt to fetch a device token first would be caught
    // as well.
    EXPECT_EQ(server.requests().size(), 0);
}

}  // namespace
