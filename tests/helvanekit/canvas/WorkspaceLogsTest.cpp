/*
 * Checks how activity logs and master threads, both one JSON object per line, are parsed, and how
 * a health check is decoded and encoded. The two line parsers are tolerant: they drop a line they
 * cannot use, fill in defaults for lesser fields and keep the last entries up to a limit. The
 * health check is strict instead: one field of the wrong type makes the whole decode fail.
 */
#include "HelvaneKit/canvas/ActivityEntry.h"
#include "HelvaneKit/canvas/HealthCheck.h"
#include "HelvaneKit/canvas/MasterLine.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"

#include <gtest/gtest.h>

namespace {

// Leaves actor and detail empty, since the titles tested here follow from the action and outcome
// alone.
ActivityEntry activity(const QString& action, const QString& outcome = {}) {
    return ActivityEntry{QDateTime::currentDateTimeUtc(), "", action, "", outcome};
}

TEST(ActivityTitle, FixedTitlesApprovalsAndOtherActions) {
    const std::vector<std::pair<QString, QString>> fixed{
        {"helvane_worktree_create", "Started an isolated worktree"},
        {"helvane_worktree_merge", "Merged a worktree"},
        {"helvane_worktree_pr", "Opened a pull request"},
        {"helvane_worktree_remove", "Removed a worktree"},
        {"helvane_worktree_commit", "Committed in a worktree"},
        {"helvane_worker", "Delegated a job"},
        {"helvane_show", "Showed a view"},
        {"helvane_run", "Ran a command with a stored key"},
        {"helvane_cost_record", "Recorded a cost"},
        {"helvane_invite", "Created an invitation"},
        {"helvane_masters_send", "Messaged the other masters"},
        {"helvane_create_task", "Created a task"},
        {"helvane_import_project", "Imported a project"},
        {"helvane_customize", "Changed Helvane"},
        {"helvane_plug_add", "Added a plug"},
        {"helvane_agent_add", "Added an AI"},
        {"helvane_server_setup", "Set up a server"},
        {"helvane_handoff", "Handed a step to you"},
        {"helvane_request_secret", "Asked for a key"},
        {"helvane_vault_import", "Imported keys"},
    };
    for (const auto& [action, title] : fixed) {
        EXPECT_EQ(activity(action).title(), title) << action.toStdString();
    }
    // An approval takes its title from the outcome, other actions from their own name, with the
    // "helvane_" prefix removed and underscores turned into spaces. Words are capitalised and the
    // rest lowered, so "readFile" gives "Readfile". Tabs and double spaces are kept, and a bare
    // prefix leaves an empty title.
    const std::vector<std::pair<ActivityEntry, QString>> derived{
        {activity("approval", "denied by user"), "Denied By User"},
        {activity("approval", "APPROVED\tby  ADA"), "Approved\tBy  Ada"},
        {activity("helvane_git_push"), "Git Push"},
        {activity("readFile"), "Readfile"},
        {activity("ünïcode_ÇALL"), "Ünïcode Çall"},
        {activity("helvane_"), ""},
    };
    for (const auto& [entry, title] : derived) {
        EXPECT_EQ(entry.title(), title) << entry.action.toStdString();
    }
}

TEST(ActivityParse, ReadsTheLogTolerantly) {
    EXPECT_TRUE(ActivityEntry::parse("", 10).empty());
    EXPECT_TRUE(ActivityEntry::parse("\n\n", 10).empty());

    // An entry without a time gets the moment of parsing, which can only be checked by taking the
    // clock on both sides of the call.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const std::vector<ActivityEntry> only = ActivityEntry::parse(R"({"action":"helvane_worker"})", 10);
    const QDateTime after = QDateTime::currentDateTimeUtc();
    ASSERT_EQ(only.size(), 1u);
    EXPECT_TRUE(only[0].actor.isEmpty() && only[0].detail.isEmpty() && only[0].outcome.isEmpty());
    EXPECT_TRUE(before <= only[0].at && only[0].at <= after);
    EXPECT_EQ(only[0].title(), "Delegated a job");

    // Of these nine lines five survive. The plain text, the array, the object without an action
    // and the one whose action is a number are dropped, because an entry needs an action that is a
    // string. A wrong actor costs only that field, so a2 stays with an empty actor.
    const QByteArray log = R"({"action":"a1","at":"2025-03-04T10:20:30.125Z","actor":"me","detail":"d","outcome":"ok"})"
                           "\nnot json\n[1]\n"
                           R"({"actor":"no action"})"
                           "\n"
                           R"({"action":7})"
                           "\n"
                           R"({"action":"a2","at":"2025-03-04T10:20:30Z","actor":5})"
                           "\n"
                           R"({"action":"a3","at":"2025-03-04T10:20:30+01:00"})"
                           "\n"
                           R"({"action":"a4","at":"2025-03-04"})"
                           "\n"
                           R"({"action":"a5"})";
    const std::vector<ActivityEntry> all = ActivityEntry::parse(log, 10);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], (ActivityEntry{QDateTime::fromMSecsSinceEpoch(1741083630125, Qt::UTC), "me", "a1", "d", "ok"}));
    EXPECT_EQ(all[1].at, QDateTime::fromSecsSinceEpoch(1741083630, Qt::UTC));
    EXPECT_TRUE(all[1].actor.isEmpty());
    // 10:20:30 at one hour ahead of UTC is 09:20:30 UTC, so 3600 seconds come off.
    EXPECT_EQ(all[2].at, QDateTime::fromSecsSinceEpoch(1741083630 - 3600, Qt::UTC));
    EXPECT_GE(all[3].at, before);  // a date alone is read as the moment of parsing
    // The id joins the time in seconds, the action and a hash of the detail. Milliseconds show as
    // a fraction only when there are some, so a1 has ".125" and a2 has none.
    EXPECT_EQ(all[0].id(), "1741083630.125-a1-" + QString::number(qint64(qHash(QString("d")))));
    EXPECT_EQ(all[1].id(), "1741083630-a2-" + QString::number(qint64(qHash(QString()))));

    // The limit counts from the end of the log but the order stays oldest first: 3 gives a3, a4
    // and a5. Zero or a negative limit gives nothing.
    const std::vector<ActivityEntry> last3 = ActivityEntry::parse(log, 3);
    ASSERT_EQ(last3.size(), 3u);
    EXPECT_EQ(last3[0].action, "a3");
    EXPECT_EQ(last3[2].action, "a5");
    EXPECT_TRUE(ActivityEntry::parse(log, 0).empty());
    EXPECT_TRUE(ActivityEntry::parse(log, -1).empty());
}

TEST(MasterLineParse, DirectionCostAndDefaults) {
    // Six lines give four messages, since an id that is a string is required. Only the exact word
    // "out" marks a message as outgoing, so "OUT" does not. An empty or numeric cost counts as
    // none, and a missing or null type becomes "info".
    const QByteArray thread = R"({"id":"m1","direction":"out","cost":""})"
                              "\n"
                              R"({"id":"m2","direction":"in","cost":3,"from":"Ada's AI","type":"offer","text":"hi"})"
                              "\n"
                              R"({"id":"m3","direction":"OUT","cost":"$0.12","at":"2025-03-04T10:20:30Z"})"
                              "\n"
                              R"({"direction":"out"})"
                              "\n"
                              R"({"id":4})"
                              "\n"
                              R"({"id":"m5","type":null})";
    const std::vector<MasterLine> lines = MasterLine::parse(thread, 12);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].outgoing);
    EXPECT_FALSE(lines[0].cost.has_value());
    EXPECT_EQ(lines[0].type, "info");
    EXPECT_TRUE(lines[0].from.isEmpty() && lines[0].text.isEmpty());
    EXPECT_FALSE(lines[1].outgoing);
    EXPECT_FALSE(lines[1].cost.has_value());
    EXPECT_EQ(lines[1].from, "Ada's AI");
    EXPECT_EQ(lines[1].type, "offer");
    EXPECT_FALSE(lines[2].outgoing);
    EXPECT_EQ(lines[2].cost, QString("$0.12"));
    EXPECT_EQ(lines[2].at, QDateTime::fromSecsSinceEpoch(1741083630, Qt::UTC));
    EXPECT_EQ(lines[3].type, "info");

    // The limit applies to accepted messages, not to raw lines: the last two lines hold the
    // refused id 4 and m5, yet the result reaches back to m3.
    const std::vector<MasterLine> last = MasterLine::parse(thread, 2);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].id, "m3");
    EXPECT_EQ(last[1].id, "m5");
    EXPECT_TRUE(MasterLine::parse("", 12).empty());

    MasterLine built{"x", "f", "info", "t", std::nullopt, false, lines[2].at};
    EXPECT_FALSE(built.cost.has_value());
    EXPECT_NE(built, lines[2]);
}

platform::Result<HealthCheck> decoded(const QByteArray& json) {
    return HelvaneJSON::decoder().decode<HealthCheck>(json);
}

TEST(HealthCheckRecord, RoundTripsWithItsOwnKeys) {
    const platform::Result<HealthCheck> disk =
        decoded(R"({"id":"disk","area":"Storage","title":"Low space","state":"warn"})");
    ASSERT_TRUE(disk.ok()) << disk.error().message.toStdString();
    EXPECT_EQ(disk->state, HealthCheck::State::warn);
    EXPECT_FALSE(disk->cause || disk->effect || disk->fixLabel || disk->fixID);
    // The encoder writes keys in alphabetical order and leaves out optional fields without a
    // value, so the text differs from the input, which began with the id.
    const platform::Result<QByteArray> written = HelvaneJSON::encoder().encode(*disk);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(*written, R"({"area":"Storage","id":"disk","state":"warn","title":"Low space"})");

    const HealthCheck full{"dns",         "Network",       "Name lookups fail", HealthCheck::State::fail,
                           "No resolver", "Nothing loads", "Restart resolver",  "restart-dns"};
    const platform::Result<QByteArray> fullJson = HelvaneJSON::encoder().encode(full);
    ASSERT_TRUE(fullJson.ok());
    EXPECT_TRUE(fullJson->contains(R"("fixLabel":"Restart resolver")"));
    EXPECT_TRUE(fullJson->contains(R"("fixID":"restart-dns")"));
    const platform::Result<HealthCheck> back = decoded(*fullJson);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, full);
    // Changing a single optional field must break equality; otherwise the round trip above could
    // lose it unnoticed.
    HealthCheck otherEffect = full;
    otherEffect.effect = "Something else";
    EXPECT_NE(otherEffect, full);
}

TEST(HealthCheckRecord, RefusesWhatItCannotRead) {
    struct Case {
        const char* json;
        bool ok;
    };
    // The four required fields must be present as strings, and the state must match in case as
    // well. An optional field may be absent or null, but a value of another type, such as 3 or
    // false, fails the decode instead of being ignored. Unknown keys do no harm.
    const std::vector<Case> cases{
        {R"({"id":"d","area":"a","title":"t","state":"WARN"})", false},
        {R"({"id":"d","area":"a","title":"t","state":"ok","fixID":null})", true},
        {R"({"id":"d","area":"a","title":"t","state":"ok","fixID":3})", false},
        {R"({"id":"d","area":"a","title":"t","state":"ok","cause":false})", false},
        {R"({"id":"d","area":"a","title":"t"})", false},
        {R"({"id":null,"area":"a","title":"t","state":"ok"})", false},
        {R"({"id":"d","area":1,"title":"t","state":"ok"})", false},
        {R"({"id":"d","area":"a","title":"t","state":"fail","extra":{}})", true},
        {R"([])", false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(decoded(row.json).ok(), row.ok) << row.json;
    }
    // The key on the wire is "fixID" as spelled in the code; no snake case form is accepted in its
    // place.
    EXPECT_EQ(WireEnum<HealthCheck::CodingKey>::rawValue(HealthCheck::CodingKey::fixID), "fixID");
    EXPECT_FALSE(WireEnum<HealthCheck::CodingKey>::fromRawValue(u"fix_id").has_value());
    EXPECT_FALSE(WireEnum<HealthCheck::State>::fromRawValue(u"Ok").has_value());
}

}  // namespace
