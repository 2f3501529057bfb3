// The shell's rows and data: a job's title from its prompt, worker rows from
// live activity and from a workspace snapshot, and a live result's JSON.

#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneUI/shell/LiveResult.h"
#include "HelvaneUI/shell/ShellData.h"
#include "HelvaneUI/shell/ShellProject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Keeps the row order, so comparing the list checks which rows exist and how they are sorted in
// one step.
QStringList titles(const ShellProject& project) {
    QStringList list;
    for (const ShellWorker& worker : project.workers) {
        list.append(worker.title);
    }
    return list;
}

// The baseline for the project tests: one active worker titled "Build" and no icon. A new value is
// built on every call, so a test may change its own copy and still compare it with a fresh
// atlas().
ShellProject atlas() {
    return ShellProject{u"p1"_s,
                        u"Atlas"_s,
                        u"A"_s,
                        {ShellWorker{u"w1"_s, ProviderKind::claude, u"Build"_s, u"Ada"_s, u"Compiling"_s, true}},
                        std::nullopt};
}

// The default project is the name of atlas(), so an item passes the project match unless a test
// names another one or passes std::nullopt. Provider and person differ from the "Build" row on
// purpose of comparison: codex and Grace can only have come from the item.
NowItem live(QString id, QString title, NowItem::State state, std::optional<QString> project = u"Atlas"_s,
             std::optional<QString> detail = std::nullopt) {
    NowItem item;
    item.id = std::move(id);
    item.who = u"Grace"_s;
    item.provider = ProviderKind::codex;
    item.title = std::move(title);
    item.detail = std::move(detail);
    item.state = std::move(state);
    item.project = std::move(project);
    return item;
}

// Every agent carries the project name "Atlas" whatever its projectId, which lets a test tell
// matching by id from matching by name.
AgentRow agent(QString id, QString projectId, TaskState state, QString lastEvent = u"Editing files"_s) {
    AgentRow row;
    // Copied rather than moved, because the title below still reads id.
    row.id = id;
    row.provider = ProviderKind::gemini;
    row.title = u"Task "_s + id;
    row.projectId = std::move(projectId);
    row.projectName = u"Atlas"_s;
    row.owner = u"Ada"_s;
    row.state = state;
    row.lastEvent = std::move(lastEvent);
    return row;
}

// A valid result with all ten keys. Each call parses the text again, so a test can remove or
// replace a key without touching the object another check uses. The line breaks inside the raw
// string are plain JSON whitespace.
QJsonObject resultJson() {
    return QJsonDocument::fromJson(R"({"id": "r1", "title": "Login fix", "summary": "Timeout raised",
        "projectId": "p1", "projectName": "Atlas", "kind": "diff", "adapter": "claude-code",
        "createdAt": "2026-03-01T09:05:07.250Z", "unread": true, "evidence": ["tests pass", "diff.patch"]})")
        .object();
}

}  // namespace

// The expected titles pin these rules: lines are tried in order, and leading marks such as "#",
// ">", "-" and bullets are stripped before a line is judged. Lines that read as instructions or
// have fewer than nine characters are passed over. The chosen line is cut before a sentence mark
// that has at least 13 characters in front of it, and is held to 70 characters. If no line
// qualifies, the title is "Helper's work".
TEST(ShellRows, JobTitleTakesTheFirstLineThatNamesTheJob) {
    struct Row {
        const char* name;
        QString prompt;
        QString title;
    };
    // One unbroken word with no sentence mark, so nothing but the length limit can shorten it. The
    // expected title is the bare first 70 letters, with no ellipsis added.
    const QString hundred = QString(100, u'x');
    // The neighbouring rows hold the limits from both sides: "Tidy up" has 7 characters and is
    // skipped while "Fix build" has 9 and is taken; "Merge branch" puts its mark at 12 and stays
    // whole while "Merge the fix" puts it at 13 and is cut.
    const std::vector<Row> rows{
        {"instruction skipped, cut at position 42",
         u"You are a careful engineer.\n\n## Fix the login timeout on the settings page. Keep changes small."_s,
         u"Fix the login timeout on the settings page"_s},
        {"an early full stop keeps the line", u"Hi. Please refactor the parser module"_s,
         u"Hi. Please refactor the parser module"_s},
        {"a note in a list", u"- Note: use tabs\nRename the config loader"_s, u"Rename the config loader"_s},
        {"seven characters are too few", u"Tidy up\nWrite the release notes"_s, u"Write the release notes"_s},
        {"instructions in capitals", u"IMPORTANT: keep the API\nMove the cache to disk"_s, u"Move the cache to disk"_s},
        {"a line of 100 letters", hundred, hundred.left(70)},
        {"an empty prompt", QString(), u"Helper's work"_s},
        {"only skipped lines", u"Tidy up\nNever push to main\n\n   \n##  \n"_s, u"Helper's work"_s},
        {"tabs, quote marks and bullets", u"\t> \u2022 Upgrade the build tools *\t"_s, u"Upgrade the build tools"_s},
        {"a question mark at 17", u"Why does it crash? Look at the logs"_s, u"Why does it crash"_s},
        {"a mark at 12 keeps the line", u"Merge branch! Then tag"_s, u"Merge branch! Then tag"_s},
        {"a mark at 13 cuts it", u"Merge the fix! Then tag"_s, u"Merge the fix"_s},
        {"the instruction test is on the trimmed line", u"### don't touch the tests\nAdd the retry loop"_s,
         u"Add the retry loop"_s},
        {"nine characters suffice", u"Fix build"_s, u"Fix build"_s},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LiveResult::jobTitle(row.prompt), row.title) << row.name;
    }
}

// A letter followed by a combining accent is two code units but one character on screen. Eight of
// them make 16 code units, which would pass the minimum of nine if code units were counted, and a
// cut at 70 code units would leave 35 letters instead of 70.
TEST(ShellRows, JobTitleCountsAndCutsUserPerceivedCharacters) {
    // Eight accented letters made of two code units each are too few ...
    EXPECT_EQ(LiveResult::jobTitle(QString(u"e\u0301"_s).repeated(8)), u"Helper's work"_s);
    // ... and 80 of them are cut to 70 whole ones.
    EXPECT_EQ(LiveResult::jobTitle(QString(u"e\u0301"_s).repeated(80)), QString(u"e\u0301"_s).repeated(70));
    // A full stop at character 12 keeps the line, though 48 code units
    // stand before it; at character 13 it cuts.
    const QString flag = u"\U0001F1EB\U0001F1F7"_s;
    // One flag is two code points of two code units each. Twelve flags are therefore 24 code
    // points, so counting code points would also put the full stop past 13 and wrongly cut this
    // line.
    EXPECT_EQ(LiveResult::jobTitle(flag.repeated(12) + u". Rest"_s), flag.repeated(12) + u". Rest"_s);
    EXPECT_EQ(LiveResult::jobTitle(flag.repeated(13) + u". Rest"_s), flag.repeated(13));
}

// Starts from the one active worker of atlas() and adds two inactive ones, so a count of all rows
// would give 3 instead of 1. An empty list gives 0.
TEST(ShellRows, ActiveCountCountsActiveWorkers) {
    ShellProject project = atlas();
    project.workers.append(ShellWorker{u"w2"_s, ProviderKind::codex, u"Docs"_s, u"Ada"_s, u"Ready"_s, false});
    project.workers.append(ShellWorker{u"w3"_s, ProviderKind::codex, u"Lint"_s, u"Ada"_s, u"Ready"_s, false});
    EXPECT_EQ(project.activeCount(), 1);
    project.workers.clear();
    EXPECT_EQ(project.activeCount(), 0);
}

// withLive returns a new project in which matching items become rows ahead of the existing ones. A
// row's id is the item's id behind "now-", which keeps it apart from the ids of the stored
// workers.
TEST(ShellRows, WithLiveAddsRowsForTheProjectsLiveItemsInFront) {
    const ShellProject project = atlas();
    // The item matches by project name, since NowItem holds the name "Atlas" and not the id "p1".
    const ShellProject review =
        project.withLive({live(u"n1"_s, u"Review"_s, NowItem::State::waitingForYou(u"approve deploy"_s))});
    ASSERT_EQ(review.workers.size(), 2);
    EXPECT_EQ(review.workers[0], (ShellWorker{u"now-n1"_s, ProviderKind::codex, u"Review"_s, u"Grace"_s,
                                              u"Needs you: approve deploy"_s, false}));
    EXPECT_EQ(review.workers[1], project.workers[0]);
    EXPECT_EQ(review.id, project.id);
    EXPECT_EQ(review.glyph, project.glyph);
    EXPECT_EQ(project, atlas()) << "the project itself is not changed";

    struct Skipped {
        const char* name;
        NowItem item;
    };
    // Each item misses one condition for becoming a row: the exact project name, a title not yet
    // in the list, an id that does not mark a goal, a state other than done, and a project at all.
    // The result is compared as a whole, so a skipped item must leave no trace in any compared
    // field.
    const std::vector<Skipped> skipped{
        {"another letter case", live(u"n2"_s, u"Review"_s, NowItem::State::working(), u"atlas"_s)},
        {"a title a row has", live(u"n3"_s, u"Build"_s, NowItem::State::working())},
        {"a goal", live(u"goal-7"_s, u"Review"_s, NowItem::State::working())},
        {"done", live(u"n4"_s, u"Review"_s, NowItem::State::done())},
        {"no project", live(u"n5"_s, u"Review"_s, NowItem::State::working(), std::nullopt)},
    };
    for (const Skipped& row : skipped) {
        EXPECT_EQ(project.withLive({row.item}), project) << row.name;
    }

    // Each accepted item goes in front of the rows before it, so the later one stands first:
    // "Plan" gives Plan, Build; then "Query" gives Query, Plan, Build. The third item is dropped
    // because "Plan" is now taken. Had it replaced the first, the row would have the id "now-r"
    // and, being silent, would not be active.
    const ShellProject two = project.withLive({live(u"p"_s, u"Plan"_s, NowItem::State::working()),
                                               live(u"q"_s, u"Query"_s, NowItem::State::working()),
                                               live(u"r"_s, u"Plan"_s, NowItem::State::silent())});
    EXPECT_EQ(titles(two), (QStringList{u"Query"_s, u"Plan"_s, u"Build"_s}));
    EXPECT_EQ(two.workers[1].id, u"now-p"_s) << "the first item with a title wins";
    EXPECT_TRUE(two.workers[1].active);
}

// The state picks both the phase text and the active flag, and working is the one state here that
// gives an active row. The detail counts for working alone: a silent item with the detail
// "Compiling" still shows "No sign of life".
TEST(ShellRows, WithLivePhaseByState) {
    using State = NowItem::State;
    struct Row {
        const char* name;
        State state;
        std::optional<QString> detail;
        QString phase;
        bool active;
    };
    // For a working item the phase is the first non-empty piece between line feeds, with its
    // spaces kept. "Working" stands in for an absent detail, not for an empty one: "\n\n" and an
    // empty string both give an empty phase. Null and empty QStrings compare equal, so either
    // satisfies the last two rows.
    const std::vector<Row> rows{
        {"waiting for you", State::waitingForYou(u"approve"_s), std::nullopt, u"Needs you: approve"_s, false},
        {"waiting on", State::waitingOn(u"CI"_s), std::nullopt, u"Waiting on CI"_s, false},
        {"stopped", State::stopped(u"out of credit"_s), std::nullopt, u"Stopped: out of credit"_s, false},
        {"silent", State::silent(), u"Compiling"_s, u"No sign of life"_s, false},
        {"working, no detail", State::working(), std::nullopt, u"Working"_s, true},
        {"working, the first piece", State::working(), u"\nCompiling sources\nstep 2"_s, u"Compiling sources"_s, true},
        {"working, untrimmed", State::working(), u"  indented \nnext"_s, u"  indented "_s, true},
        {"working, only line feeds", State::working(), u"\n\n"_s, QString(), true},
        {"working, empty detail", State::working(), QString(), QString(), true},
    };
    for (const Row& row : rows) {
        // The title "Live" differs from "Build", so the item is not dropped as a duplicate. The
        // size check that follows guards the access to workers[0], which would otherwise be the
        // "Build" row.
        const ShellProject project = atlas().withLive({live(u"n"_s, u"Live"_s, row.state, u"Atlas"_s, row.detail)});
        ASSERT_EQ(project.workers.size(), 2) << row.name;
        EXPECT_EQ(project.workers[0].phase, row.phase) << row.name;
        EXPECT_EQ(project.workers[0].active, row.active) << row.name;
    }
    // A row needs some provider, so an item without one becomes custom.
    NowItem noProvider = live(u"n"_s, u"Live"_s, State::working());
    noProvider.provider = std::nullopt;
    EXPECT_EQ(atlas().withLive({noProvider}).workers[0].provider, ProviderKind::custom);
}

// Two projects share one name, and the agents include one whose project is not in the snapshot.
// This shows that rows are tied to projects by id, while the counters cover the whole snapshot.
TEST(ShellRows, FromBuildsProjectsAndCountersOfASnapshot) {
    WorkspaceSnapshot snapshot;
    snapshot.provenance = DataProvenance::connect(u"https://connect.example"_s);
    snapshot.connection = u"Live"_s;
    ProjectRow first;
    first.id = u"p1"_s;
    first.name = u"Atlas"_s;
    first.glyph = u"A"_s;
    ProjectRow second;
    second.id = u"p2"_s;
    second.name = u"Atlas"_s;
    second.glyph = u"B"_s;
    snapshot.projects = {first, second};
    // The order matters, because rows follow it and stop at four per project. Agent x belongs to
    // the unlisted p3 and takes no place, so a1 to a4 fill the list of p1. Agent a6 is running
    // just like a2 but comes too late to get a row.
    snapshot.agents = {agent(u"a1"_s, u"p1"_s, TaskState::completed, u"Finished"_s),
                       agent(u"x"_s, u"p3"_s, TaskState::running),
                       agent(u"a2"_s, u"p1"_s, TaskState::running),
                       agent(u"a3"_s, u"p1"_s, TaskState::waitingForApproval, u"Asks to push"_s),
                       agent(u"a4"_s, u"p1"_s, TaskState::validating),
                       agent(u"a5"_s, u"p1"_s, TaskState::queued),
                       agent(u"a6"_s, u"p1"_s, TaskState::running)};
    snapshot.ready = {ReadyItem{u"r1"_s, u"Login fix"_s, u"Timeout raised"_s, u"R"_s, false},
                      ReadyItem{u"r2"_s, u"Deploy"_s, u"Approve it"_s, u"D"_s, true}};

    const ShellData data = ShellData::from(snapshot, u"Connected"_s, true);
    ASSERT_EQ(data.projects.size(), 2);
    const ShellProject& atlasRow = data.projects[0];
    EXPECT_EQ(atlasRow.id, u"p1"_s);
    EXPECT_EQ(atlasRow.glyph, u"A"_s);
    EXPECT_EQ(atlasRow.icon, std::nullopt);
    EXPECT_EQ(titles(atlasRow), (QStringList{u"Task a1"_s, u"Task a2"_s, u"Task a3"_s, u"Task a4"_s}));
    // A completed agent shows "Ready" in place of its last event "Finished"; the running and
    // waiting ones below keep their last event as the phase.
    EXPECT_EQ(atlasRow.workers[0],
              (ShellWorker{u"a1"_s, ProviderKind::gemini, u"Task a1"_s, u"Ada"_s, u"Ready"_s, false}));
    EXPECT_EQ(atlasRow.workers[1].phase, u"Editing files"_s);
    EXPECT_TRUE(atlasRow.workers[1].active);
    EXPECT_EQ(atlasRow.workers[2].phase, u"Asks to push"_s);
    EXPECT_FALSE(atlasRow.workers[2].active);
    EXPECT_TRUE(atlasRow.workers[3].active);
    EXPECT_TRUE(data.projects[1].workers.isEmpty()) << "agents are matched by project id, not name";

    const ProjectProjection::Counters counters = snapshot.counters();
    EXPECT_EQ(data.working, counters.working);
    EXPECT_EQ(data.ready, counters.ready);
    EXPECT_EQ(data.needsYou, counters.needsYou);
    // Two of the rows are active, a2 and a4, yet the count is 4: running x, a2 and a6 with
    // validating a4 make up that number. Counting rows would lose x, which has no project here,
    // and a6, which is past the row limit.
    EXPECT_EQ(data.working, 4);
    EXPECT_EQ(data.ready, 1);
    EXPECT_EQ(data.needsYou, 2);
    // Stays 0 although a5 is queued, so this number does not follow the agents' states.
    EXPECT_EQ(data.queued, 0);
    ASSERT_TRUE(data.latestResult.has_value());
    EXPECT_EQ(data.latestResult->title, u"Login fix"_s);
    EXPECT_EQ(data.latestResult->detail, u"Timeout raised"_s);
    EXPECT_EQ(data.connection, u"Connected"_s);
    EXPECT_TRUE(data.connected);
    EXPECT_EQ(data.provenance, snapshot.provenance);
    EXPECT_EQ(data.projectDetail, std::nullopt);
    EXPECT_TRUE(data.liveResults.isEmpty());

    // The latest result comes from the ready list. With that list empty it is absent, even though
    // the completed agent a1 is still in the snapshot.
    snapshot.ready.clear();
    const ShellData none = ShellData::from(snapshot, u"Offline"_s, false);
    EXPECT_FALSE(none.latestResult.has_value());
    EXPECT_EQ(none.queued, 0);
    EXPECT_FALSE(none.connected);
    EXPECT_TRUE(ShellData::from(WorkspaceSnapshot{}, QString(), false).projects.isEmpty());
}

// Equality and hash have to agree, since QSet finds duplicates by hash first and then by ==. Two
// equal values with different hashes could both end up in one set.
TEST(ShellRows, RowsCompareAndHashOverEveryField) {
    const ShellWorker worker = atlas().workers[0];
    ShellWorker otherProvider = worker;
    otherProvider.provider = ProviderKind::codex;
    EXPECT_NE(worker, otherProvider);
    EXPECT_EQ(qHash(worker), qHash(atlas().workers[0]));

    ShellProject pictured = atlas();
    pictured.icon = ProjectIconRef{u"/icons/atlas.png"_s, true, false};
    EXPECT_NE(pictured, atlas());
    ShellProject darkInk = pictured;
    darkInk.icon->darkInk = true;
    EXPECT_NE(pictured, darkInk);
    // Four values go in and three remain: the second atlas() equals the first, while the other two
    // differ by having an icon and by its darkInk flag.
    const QSet<ShellProject> projects{atlas(), pictured, darkInk, atlas()};
    EXPECT_EQ(projects.size(), 3);
    EXPECT_EQ(qHash(pictured), qHash(ShellProject(pictured)));
}

// Reading is strict about the ten known keys and lenient about others. A value survives the trip
// through toJson and back unchanged.
TEST(ShellRows, LiveResultJsonWritesAndRequiresAllTenKeys) {
    const platform::Result<LiveResult> read = LiveResult::fromJson(resultJson());
    ASSERT_TRUE(read.ok()) << qPrintable(read.error().message);
    const LiveResult& result = read.value();
    EXPECT_EQ(result.title, u"Login fix"_s);
    EXPECT_EQ(result.adapter, u"claude-code"_s);
    EXPECT_EQ(result.createdAt, QDateTime::fromString(u"2026-03-01T09:05:07.250Z"_s, Qt::ISODateWithMs));
    EXPECT_TRUE(result.unread);
    EXPECT_EQ(result.evidence, (QStringList{u"tests pass"_s, u"diff.patch"_s}));

    const QJsonObject written = result.toJson();
    // Object comparison ignores key order but compares the date as text, so createdAt has to be
    // written in UTC with milliseconds and a "Z", just as it was read.
    EXPECT_EQ(written, resultJson());
    EXPECT_EQ(written.size(), 10);
    const platform::Result<LiveResult> again = LiveResult::fromJson(written);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value(), result);
    EXPECT_EQ(qHash(again.value()), qHash(result));

    QJsonObject extra = resultJson();
    extra.insert(u"colour"_s, u"blue"_s);
    EXPECT_TRUE(LiveResult::fromJson(extra).ok()) << "unknown keys are ignored";
    QJsonObject offset = resultJson();
    // The same instant in another form: 11:05:07 at +02:00 is 09:05:07 UTC. QDateTime holds
    // milliseconds, so .250123 has to come out as .250 for the two to be equal.
    offset.insert(u"createdAt"_s, u"2026-03-01T11:05:07.250123+02:00"_s);
    ASSERT_TRUE(LiveResult::fromJson(offset).ok());
    EXPECT_EQ(LiveResult::fromJson(offset).value().createdAt, result.createdAt);

    // Takes the keys from the sample itself, so a key added to resultJson() is covered here
    // without further change.
    for (const QString& key : resultJson().keys()) {
        QJsonObject missing = resultJson();
        missing.remove(key);
        EXPECT_FALSE(LiveResult::fromJson(missing).ok()) << qPrintable(key) << " missing";
        QJsonObject null = resultJson();
        null.insert(key, QJsonValue::Null);
        EXPECT_FALSE(LiveResult::fromJson(null).ok()) << qPrintable(key) << " null";
        QJsonObject wrong = resultJson();
        // The number 7 is neither a string nor an array, which makes it wrong for nine of the
        // keys. The boolean unread gets the string "yes", which must not be taken for true.
        wrong.insert(key, key == u"unread"_s ? QJsonValue(u"yes"_s) : QJsonValue(7));
        EXPECT_FALSE(LiveResult::fromJson(wrong).ok()) << qPrintable(key) << " of the wrong type";
    }
    QJsonObject badEvidence = resultJson();
    // One element of the wrong type fails the whole result; the 3 is not dropped or turned into
    // text.
    badEvidence.insert(u"evidence"_s, QJsonArray{u"ok"_s, 3});
    EXPECT_FALSE(LiveResult::fromJson(badEvidence).ok());
    // All three are strings, so they pass the type check and fail as dates: one has no time, one
    // has no zone and so names no definite instant, and one is a plain word.
    for (const QString& date : {u"2026-03-01"_s, u"2026-03-01T09:05:07"_s, u"yesterday"_s}) {
        QJsonObject badDate = resultJson();
        badDate.insert(u"createdAt"_s, date);
        const platform::Result<LiveResult> failed = LiveResult::fromJson(badDate);
        ASSERT_FALSE(failed.ok()) << qPrintable(date);
        EXPECT_EQ(failed.error().message, u"A live result's \"createdAt\" is no date."_s);
    }
    // The message names the missing key, in different words from those for an unreadable date.
    QJsonObject noTitle = resultJson();
    noTitle.remove(u"title"_s);
    EXPECT_EQ(LiveResult::fromJson(noTitle).error().message, u"A live result has no \"title\"."_s);
}
