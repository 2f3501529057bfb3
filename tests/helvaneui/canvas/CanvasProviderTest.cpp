// The canvas provider and its derivations, and the canvas context that
// carries it with the actions and the allowed roots.

#include "HelvaneUI/canvas/CanvasContext.h"
#include "Platform/places/Places.h"
#include "support/Await.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The names of the fields a provider has set, in the record's order.
QStringList presentFields(const CanvasProvider& p) {
    // The expected lists in the tests below follow this order, not the order in which fields were
    // set, so moving a row here breaks them. Callables are only tested for being set and never
    // run, and an optional counts as present even when it holds an empty list or string.
    const QList<std::pair<const char*, bool>> fields = {
        {"repository", bool(p.repository)},
        {"openFile", bool(p.openFile)},
        {"ledger", bool(p.ledger)},
        {"mastersThread", bool(p.mastersThread)},
        {"preloaded", p.preloaded.has_value()},
        {"preloadedLedger", p.preloadedLedger.has_value()},
        {"worktreeDiff", bool(p.worktreeDiff)},
        {"activity", bool(p.activity)},
        {"preloadedDiff", p.preloadedDiff.has_value()},
        {"health", bool(p.health)},
        {"fixHealth", bool(p.fixHealth)},
        {"preloadedHealth", p.preloadedHealth.has_value()},
        {"skills", bool(p.skills)},
        {"preloadedSkills", p.preloadedSkills.has_value()},
        {"preloadedActivity", p.preloadedActivity.has_value()},
        {"nowPlaying", bool(p.nowPlaying)},
        {"mediaCommand", bool(p.mediaCommand)},
        {"today", bool(p.today)},
        {"shelf", bool(p.shelf)},
        {"notes", bool(p.notes)},
        {"saveNotes", bool(p.saveNotes)},
        {"lyrics", bool(p.lyrics)},
    };
    QStringList names;
    for (const auto& [name, present] : fields) {
        if (present)
            names << QString::fromLatin1(name);
    }
    return names;
}

// The answer is captured by value because the parameter is a reference that may be gone when the
// loader runs. A coroutine lambda reads its captures from the closure, so the loader must stay
// alive while its body runs; the tests keep it in a provider that outlives the await.
CanvasProvider::TextLoader text(const QString& answer) {
    return [answer]() -> QCoro::Task<QString> { co_return answer; };
}

// Appends the key to the answer, so a test sees both which loader ran and what it was asked for:
// "thread " with "p1" gives "thread p1".
CanvasProvider::KeyedTextLoader keyedText(const QString& answer) {
    return [answer](const QString& key) -> QCoro::Task<QString> { co_return answer + key; };
}

// The single check's id tells which loader answered when several were set in turn.
CanvasProvider::HealthLoader healthChecks(const QString& id) {
    return [id]() -> QCoro::Task<QList<HealthCheck>> {
        HealthCheck check;
        check.id = id;
        co_return QList<HealthCheck>{check};
    };
}

// As with the health checks, the one skill's name marks the loader it came from.
CanvasProvider::SkillsLoader skillList(const QString& name) {
    return [name]() -> QCoro::Task<QList<SkillInfo>> {
        SkillInfo skill;
        skill.name = name;
        co_return QList<SkillInfo>{skill};
    };
}

// Serves only to fill the worktreeDiff field; the tests look at its presence and do not await it.
CanvasProvider::DiffLoader noDiff() {
    return [](const QString&) -> QCoro::Task<std::optional<WorktreeDiff>> { co_return std::nullopt; };
}

// Only the name is set, which is enough to recognise a graph or compare it with another.
RepoGraph graphNamed(const QString& name) {
    RepoGraph graph;
    graph.name = name;
    return graph;
}

// Three ways to an empty provider must agree: the default, the builder given empty arguments, and
// the one inside a default context.
TEST(CanvasProvider, TheDefaultIsAllEmpty) {
    EXPECT_EQ(presentFields(CanvasProvider()), QStringList());
    EXPECT_EQ(presentFields(CanvasProvider({}, {}, {}, std::nullopt, std::nullopt)), QStringList());
    EXPECT_EQ(presentFields(CanvasContext().provider()), QStringList());
}

// The builder takes its arguments in the order of the expected list below. Awaiting the repository
// loader also shows that the folder reaches the callable, since the graph that comes back is named
// after it.
TEST(CanvasProvider, TheBuilderSetsItsFiveFields) {
    const CanvasProvider provider(
        [](const QString& folder) -> QCoro::Task<std::optional<RepoGraph>> { co_return graphNamed(folder); },
        [](const QString&) {}, text("ledger"), graphNamed("kept"), QStringLiteral("{}"));
    EXPECT_EQ(presentFields(provider),
              (QStringList{"repository", "openFile", "ledger", "preloaded", "preloadedLedger"}));
    EXPECT_EQ(testsupport::await(provider.repository("/code/app"))->name, QStringLiteral("/code/app"));
}

// A derivation returns a changed copy. The receiver must stay as it was, because one provider may
// be the base of several others.
TEST(CanvasProvider, EachDerivationSetsOnlyItsFieldsAndLeavesTheReceiver) {
    const CanvasProvider empty;
    struct Case {
        const char* name;
        CanvasProvider derived;
        QStringList fields;
    };
    const QList<Case> cases = {
        {"health", empty.withHealth(healthChecks("a"), [](const QString&) {}), {"health", "fixHealth"}},
        {"skills", empty.withSkills(skillList("s")), {"skills"}},
        {"worktrees", empty.withWorktrees(noDiff(), text("log")), {"worktreeDiff", "activity"}},
        {"masters", empty.withMasters(keyedText("thread ")), {"mastersThread"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(presentFields(c.derived), c.fields) << c.name;
    // Checked after all four derivations, so a field written to the receiver by any one of them
    // would show.
    EXPECT_EQ(presentFields(empty), QStringList());

    // The second half starts from a provider that already has a field: the derived one must carry
    // the old ledger along and gain the masters thread, while the base keeps the first and does
    // not get the second.
    CanvasProvider base;
    base.ledger = text("old ledger");
    const CanvasProvider derived = base.withMasters(keyedText("thread "));
    EXPECT_FALSE(base.mastersThread);
    EXPECT_EQ(testsupport::await(base.ledger()), QStringLiteral("old ledger"));
    EXPECT_EQ(testsupport::await(derived.ledger()), QStringLiteral("old ledger"));
    EXPECT_EQ(testsupport::await(derived.mastersThread("p1")), QStringLiteral("thread p1"));
}

// Both callables of the group have to be replaced together; a provider that lists checks from one
// source and fixes them through another would be wrong.
TEST(CanvasProvider, ALaterDerivationOfTheSameGroupWins) {
    QStringList fixes;
    const CanvasProvider provider =
        CanvasProvider()
            .withHealth(healthChecks("first"), [&](const QString& id) { fixes << "first " + id; })
            .withHealth(healthChecks("second"), [&](const QString& id) { fixes << "second " + id; });
    // value(0) gives a default check for an empty list, so a missing answer fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(testsupport::await(provider.health()).value(0).id, QStringLiteral("second"));
    provider.fixHealth(QStringLiteral("disk"));
    // Comparing the whole list shows that the earlier handler was replaced and not called as well.
    EXPECT_EQ(fixes, QStringList{QStringLiteral("second disk")});
}

// Holds as long as each derivation writes only its own group's fields. One that reset a field of
// another group, or a preloaded value, would make the result depend on the order.
TEST(CanvasProvider, DerivationsInAnyOrderGiveTheSameProviderAndKeepThePreloadedValues) {
    // Null callables leave the three loaders unset, so only the two preloaded values count as
    // present.
    CanvasProvider base(nullptr, nullptr, nullptr, graphNamed("preloaded graph"), QStringLiteral("ledger lines"));
    base.preloadedActivity = QStringLiteral("activity lines");
    // An empty list is still a value: it must survive the derivations as present and not turn into
    // "nothing preloaded".
    base.preloadedSkills = QList<SkillInfo>{};
    const auto health = [](const CanvasProvider& p) { return p.withHealth(healthChecks("h"), [](const QString&) {}); };
    const auto skills = [](const CanvasProvider& p) { return p.withSkills(skillList("s")); };
    const auto worktrees = [](const CanvasProvider& p) { return p.withWorktrees(noDiff(), text("log")); };
    const auto masters = [](const CanvasProvider& p) { return p.withMasters(keyedText("m")); };
    // The innermost call runs first, so this applies health, skills, worktrees and masters in that
    // order.
    const CanvasProvider forward = masters(worktrees(skills(health(base))));
    const CanvasProvider backward = health(skills(masters(worktrees(base))));
    const CanvasProvider mixed = skills(masters(health(worktrees(base))));
    // The loaders are awaited as well as counted, because callables cannot be compared and a field
    // can be set yet hold the wrong one.
    for (const CanvasProvider* p : {&forward, &backward, &mixed}) {
        EXPECT_EQ(presentFields(*p), presentFields(forward));
        EXPECT_EQ(p->preloaded, graphNamed("preloaded graph"));
        EXPECT_EQ(p->preloadedLedger, QStringLiteral("ledger lines"));
        EXPECT_EQ(p->preloadedActivity, QStringLiteral("activity lines"));
        EXPECT_EQ(p->preloadedSkills, QList<SkillInfo>{});
        EXPECT_EQ(testsupport::await(p->health()).value(0).id, QStringLiteral("h"));
        EXPECT_EQ(testsupport::await(p->skills()).value(0).name, QStringLiteral("s"));
        EXPECT_EQ(testsupport::await(p->activity()), QStringLiteral("log"));
        EXPECT_EQ(testsupport::await(p->mastersThread("1")), QStringLiteral("m1"));
    }
    // The loop compares the three providers only with each other; this fixes what the shared set
    // really is. The ledger loader is not in it, although its preloaded text is.
    EXPECT_EQ(presentFields(forward),
              (QStringList{"mastersThread", "preloaded", "preloadedLedger", "worktreeDiff", "activity", "health",
                           "fixHealth", "skills", "preloadedSkills", "preloadedActivity"}));
}

// Without a host, sending and drafting must do nothing rather than fail, and the only root is the
// user's home folder.
TEST(CanvasContext, TheDefaultActsForNobodyAndAllowsTheHomeFolder) {
    const CanvasContext context;
    EXPECT_EQ(context.allowedRoots(), QStringList{platform::Places::userHome()});
    context.send(QStringLiteral("nobody hears this"));
    context.draft(QStringLiteral("nor this"));
    // A copy shares the host's parts.
    EXPECT_EQ(CanvasContext(context), context);
}

// Actions are checked for their own text and order, so that send and draft cannot be swapped
// unnoticed. Paths are then tried from inside the root, from outside it, and through a detour.
TEST(CanvasContext, CarriesTheHostsActionsAndConfinesPathsToItsRoots) {
    QTemporaryDir allowed;
    QTemporaryDir elsewhere;
    QFile inside(allowed.filePath(QStringLiteral("notes.md")));
    // The file has to exist, because canonicalFilePath() gives an empty string for a missing one.
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    QStringList said;
    CanvasActions actions;
    actions.send = [&](const QString& text) { said << "send: " + text; };
    actions.draft = [&](const QString& text) { said << "draft: " + text; };
    const CanvasContext context({}, actions, {allowed.path()});
    context.send(QStringLiteral("Go with “Plan B”"));
    context.draft(QStringLiteral("Develop this idea further: caching"));
    EXPECT_EQ(said, (QStringList{QStringLiteral("send: Go with “Plan B”"),
                                 QStringLiteral("draft: Develop this idea further: caching")}));
    const auto confined = context.confine(inside.fileName());
    ASSERT_TRUE(confined.ok());
    EXPECT_EQ(confined.value(), QFileInfo(inside.fileName()).canonicalFilePath());
    EXPECT_FALSE(context.confine(elsewhere.path()).ok());
    // Both temporary folders lie in the same parent, so with roots like /tmp/a and /tmp/b this
    // spells /tmp/a/../b. It begins with the allowed root and exists, yet resolves to the other
    // folder, so it must be refused after resolving and not by its prefix.
    EXPECT_FALSE(context.confine(allowed.path() + QStringLiteral("/../") + QDir(elsewhere.path()).dirName()).ok());
}

}  // namespace
