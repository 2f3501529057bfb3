// The repository tree block: the tree it draws of a repository (rows,
// root, header, hidden-branch line, lit rows, pills and chips), its load
// through the host's loader (a folder changed while loading, still
// pictures, no loader, a folder outside the roots), a real repository read
// through the hardened git runner, and the block drawn offscreen.

#include "BlockScene.h"

#include "HelvaneKit/canvas/GitRunner.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/PRChip.h"
#include "HelvaneUI/canvas/RepositoryTree.h"
#include "HelvaneUI/canvas/RepositoryTreeLooks.h"
#include "HelvaneUI/canvas/RepositoryTreeModel.h"
#include "HelvaneUI/canvas/SyncPill.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/GitRepository.h"
#include "support/SteppedAnimations.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using Branch = RepoGraph::Branch;
using PullRequest = RepoGraph::PullRequest;
using Scheme = platform::DesktopAppearance::ColorScheme;

// The age text is fixed, so rows built from it show "3h" unless a test sets another. Marks such as
// ahead, gone and remoteOnly stay at their defaults for the test to set.
Branch branch(const QString& name, bool current = false, const QString& subject = {}) {
    Branch made;
    made.name = name;
    made.current = current;
    made.when = QStringLiteral("3 hours ago");
    made.subject = subject;
    return made;
}

// Names run from b1 while current counts from 0: graphOf(9, 8) makes b9 current. The default of -1
// matches no index, so no branch is current.
RepoGraph graphOf(int branches, int current = -1) {
    RepoGraph graph;
    graph.name = QStringLiteral("site");
    for (int i = 0; i < branches; ++i) {
        graph.branches.push_back(branch(QStringLiteral("b%1").arg(i + 1), i == current));
    }
    return graph;
}

// Writes each row as "id@depth" in the order drawn, so one comparison of lists checks order,
// nesting and which rows are present.
QStringList idsOf(const QVariantList& rows) {
    QStringList ids;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        ids << map.value("id").toString() + u'@' + QString::number(map.value("depth").toInt());
    }
    return ids;
}

// A missing row is recorded as a failure but does not end the test; the empty map returned lets
// the checks that follow run on default values.
QVariantMap rowNamed(const QVariantList& rows, const QString& id) {
    for (const QVariant& row : rows) {
        if (row.toMap().value("id").toString() == id) {
            return row.toMap();
        }
    }
    ADD_FAILURE() << id.toStdString();
    return {};
}

TEST(RepositoryTree, EightBranchesAreDrawnAndTheRestCounted) {
    const RepoGraph twelve = graphOf(12, 0);
    // The current branch is the root at depth 0 and the others hang one level below it. Eight of
    // twelve are drawn, which leaves the 4 counted in the line beneath.
    EXPECT_EQ(idsOf(RepositoryTree::rows(twelve, {})),
              QStringList({"b1@0", "b2@1", "b3@1", "b4@1", "b5@1", "b6@1", "b7@1", "b8@1"}));
    EXPECT_EQ(RepositoryTree::moreText(twelve), QStringLiteral("+4 more branches"));
    EXPECT_EQ(RepositoryTree::header(twelve).branches, QStringLiteral("12 branches"));

    // Nine: one left out, still "branches", and the header counts all nine.
    // The current branch is the ninth, so it is not drawn and the first is
    // the root, with the branch symbol in blue.
    const RepoGraph nine = graphOf(9, 8);
    EXPECT_EQ(RepositoryTree::moreText(nine), QStringLiteral("+1 more branches"));
    EXPECT_EQ(RepositoryTree::header(nine).branches, QStringLiteral("9 branches"));
    const QVariantList rows = RepositoryTree::rows(nine, {});
    // Stops the test if the count is wrong, since first() below needs a row to be there.
    ASSERT_EQ(rows.size(), 8);
    const QVariantMap root = rows.first().toMap();
    EXPECT_EQ(root.value("id").toString(), QStringLiteral("b1"));
    EXPECT_EQ(root.value("depth").toInt(), 0);
    EXPECT_EQ(root.value("symbol").toString(), QStringLiteral("arrow.triangle.branch"));
    EXPECT_EQ(root.value("dot").value<QColor>(), RepositoryTreeLooks::blue());
    // The undrawn current branch must not slip in anywhere, neither as an extra row nor in place
    // of one of the first eight.
    EXPECT_FALSE(idsOf(rows).join(u',').contains(QStringLiteral("b9")));

    // A single branch takes the singular word, and with nothing left out the line about more
    // branches is empty instead of saying +0.
    const RepoGraph one = graphOf(1, 0);
    EXPECT_EQ(RepositoryTree::header(one).branches, QStringLiteral("1 branch"));
    EXPECT_TRUE(RepositoryTree::moreText(one).isEmpty());
    const QVariantMap current = RepositoryTree::rows(one, {}).first().toMap();
    EXPECT_EQ(current.value("symbol").toString(), QStringLiteral("smallcircle.filled.circle"));
    EXPECT_EQ(current.value("dot").value<QColor>(), RepositoryTreeLooks::green());
    EXPECT_TRUE(current.value("current").toBool());

    // No branches: the header and an empty tree.
    const RepoGraph none = graphOf(0);
    EXPECT_TRUE(RepositoryTree::rows(none, {}).isEmpty());
    EXPECT_EQ(RepositoryTree::header(none).branches, QStringLiteral("0 branches"));
}

TEST(RepositoryTree, PullRequestsHangUnderTheirBranchesAndAllAreCounted) {
    // Index 1 makes b2 the current branch, so the root is not the first branch in the list.
    RepoGraph graph = graphOf(10, 1);
    Branch remote = branch(QStringLiteral("origin/feature"));
    remote.remoteOnly = true;
    // Index 3 is b4, so the remote branch takes its place and the graph still holds ten branches.
    graph.branches[3] = remote;
    // Two of these get no row: b10 lies beyond the eight drawn branches, and "feature" is not the
    // full name "origin/feature" of the remote branch. The header counts all four regardless.
    graph.pullRequests = {PullRequest{7, QStringLiteral("On the root"), QStringLiteral("b2"), {}, false},
                          PullRequest{8, QStringLiteral("Of an undrawn branch"), QStringLiteral("b10"), {}, false},
                          PullRequest{9, QStringLiteral("Of feature"), QStringLiteral("feature"), {}, false},
                          PullRequest{11, QStringLiteral("On b1"), QStringLiteral("b1"), {}, false}};
    EXPECT_EQ(RepositoryTree::header(graph).pullRequests, QStringLiteral("· 4 PR"));
    const QVariantList rows = RepositoryTree::rows(graph, {});
    // The root moves to the front and the rest keep their order. A pull request follows its branch
    // one level deeper, and takes no place among the eight: eight branches and two pull requests
    // make ten rows.
    EXPECT_EQ(idsOf(rows), QStringList({"b2@0", "b2#pr7@1", "b1@1", "b1#pr11@2", "b3@1", "origin/feature@1", "b5@1",
                                        "b6@1", "b7@1", "b8@1"}));
    const QVariantMap feature = rowNamed(rows, QStringLiteral("origin/feature"));
    // Only the shown name loses "origin/"; the id keeps the full name, which is why the row is
    // looked up by it.
    EXPECT_EQ(feature.value("name").toString(), QStringLiteral("feature"));
    EXPECT_TRUE(feature.value("remoteOnly").toBool());
    EXPECT_EQ(feature.value("dot").value<QColor>(), RepositoryTreeLooks::remote());
    const QVariantMap pull = rowNamed(rows, QStringLiteral("b2#pr7"));
    EXPECT_EQ(pull.value("kind").toString(), QStringLiteral("pullRequest"));
    EXPECT_EQ(pull.value("number").toString(), QStringLiteral("#7"));
    EXPECT_EQ(pull.value("title").toString(), QStringLiteral("On the root"));
    // Without pull requests the text is empty, not a count of zero.
    EXPECT_TRUE(RepositoryTree::header(graphOf(2)).pullRequests.isEmpty());
}

TEST(RepositoryTree, AHighlightLightsByNameOrSubjectInAnyCase) {
    RepoGraph graph = graphOf(0);
    graph.branches = {branch(QStringLiteral("main"), true, QStringLiteral("Fix the Login page")),
                      branch(QStringLiteral("feature/login-form"), false, QStringLiteral("Form")),
                      branch(QStringLiteral("docs"), false, QStringLiteral("Readme")),
                      branch(QStringLiteral("İstanbul"), false, QStringLiteral("Dotted capital"))};
    // Gives the ids of the lit rows in drawn order, so a row lit by mistake shows up as well as
    // one left dark.
    const auto lit = [&](const std::optional<QString>& highlight) {
        QStringList names;
        for (const QVariant& row : RepositoryTree::rows(graph, highlight)) {
            if (row.toMap().value("lit").toBool()) {
                names << row.toMap().value("id").toString();
            }
        }
        return names;
    };
    EXPECT_EQ(lit(QStringLiteral("LOGIN")), QStringList({"main", "feature/login-form"}));
    EXPECT_EQ(lit(QStringLiteral("readme")), QStringList({"docs"}));
    // Every text contains the empty text, so a plain search would light all rows; an empty
    // highlight has to count as no highlight.
    EXPECT_EQ(lit(QString()), QStringList());
    EXPECT_EQ(lit(std::nullopt), QStringList());
    EXPECT_EQ(lit(QStringLiteral("nothing like it")), QStringList());
    // A lit row stands on white; an unlit one on its dot colour at 16 %.
    const QVariantMap docs = rowNamed(RepositoryTree::rows(graph, QStringLiteral("DOCS")), QStringLiteral("docs"));
    EXPECT_EQ(docs.value("avatarFill").value<QColor>(), RepositoryTreeLooks::litAvatarFill());
    // The same branch without a highlight, so the two fills differ only because of the lit state.
    const QVariantMap unlit = rowNamed(RepositoryTree::rows(graph, {}), QStringLiteral("docs"));
    EXPECT_EQ(unlit.value("avatarFill").value<QColor>(), RepositoryTreeLooks::faded(RepositoryTreeLooks::blue(), 0.16));
}

TEST(RepositoryTree, TheHeaderNamesTheRepositoryItsOwnerAndItsState) {
    // The expected owner includes its trailing dot, and no value means the header has no owner at
    // all, which differs from an empty one.
    struct Case {
        std::optional<QString> github;
        QString name;
        QString title;
        std::optional<QString> owner;
    };
    // The GitHub name wins over the graph's own. The title is the last part that is not empty and
    // the owner the first part: "group/sub/app" gives app and group, and the middle is dropped.
    // "acme/" has nothing after its slash, so acme serves as both. "/" has no usable part, so it
    // is its own title and its owner is only the dot.
    const QList<Case> cases = {
        {QStringLiteral("acme/site"), QStringLiteral("ignored"), QStringLiteral("site"), QStringLiteral("acme ·")},
        {std::nullopt, QStringLiteral("site"), QStringLiteral("site"), std::nullopt},
        {std::nullopt, QStringLiteral("group/sub/app"), QStringLiteral("app"), QStringLiteral("group ·")},
        {QStringLiteral("acme/"), QStringLiteral("x"), QStringLiteral("acme"), QStringLiteral("acme ·")},
        {QStringLiteral("/"), QStringLiteral("x"), QStringLiteral("/"), QStringLiteral(" ·")},
    };
    for (const Case& c : cases) {
        // A fresh graph for each case, so no name is carried over from the case before.
        RepoGraph graph = graphOf(1, 0);
        graph.github = c.github;
        graph.name = c.name;
        const RepositoryTree::Header header = RepositoryTree::header(graph);
        EXPECT_EQ(header.title, c.title) << c.name.toStdString();
        EXPECT_EQ(header.owner, c.owner) << c.name.toStdString();
    }
    RepoGraph graph = graphOf(1, 0);
    // The number of uncommitted files has not been set here, and its default counts as clean.
    RepositoryTree::Header header = RepositoryTree::header(graph);
    EXPECT_TRUE(header.clean);
    EXPECT_EQ(header.state, QStringLiteral("Clean"));
    EXPECT_EQ(header.stateSymbol, QStringLiteral("checkmark.circle.fill"));
    // The clean colour is green at 85 %, while the changed state below uses amber at full
    // strength.
    EXPECT_EQ(header.stateColor, RepositoryTreeLooks::faded(RepositoryTreeLooks::green(), 0.85));
    graph.uncommitted = 3;
    // The header is a value worked out from the graph at the time of the call, so it has to be
    // asked for again after the change.
    header = RepositoryTree::header(graph);
    EXPECT_FALSE(header.clean);
    EXPECT_EQ(header.state, QStringLiteral("3 changed"));
    EXPECT_EQ(header.stateSymbol, QStringLiteral("pencil.circle.fill"));
    EXPECT_EQ(header.stateColor, RepositoryTreeLooks::amber());
}

TEST(RepositoryTree, BranchMarksAndAges) {
    Branch tracked = branch(QStringLiteral("work"), false, QStringLiteral("Subject"));
    // Only ahead is set, so the row shows "↑2" and its text for behind stays empty.
    tracked.ahead = 2;
    tracked.gone = true;
    tracked.when = QStringLiteral("yesterday");
    const RepositoryTree::BranchRow row = RepositoryTree::branchRow(tracked, false);
    EXPECT_EQ(row.ahead, QStringLiteral("↑2"));
    EXPECT_TRUE(row.behind.isEmpty());
    EXPECT_TRUE(row.gone);
    // Ages are shortened from git's relative wording: "yesterday" becomes "1d" and, in the next
    // line, "3 hours ago" becomes "3h".
    EXPECT_EQ(row.age, QStringLiteral("1d"));
    EXPECT_EQ(RepositoryTree::branchRow(branch(QStringLiteral("x")), false).age, QStringLiteral("3h"));
    // A branch of a remote loses every "origin/"; a local one keeps it.
    Branch remote = branch(QStringLiteral("origin/origin/x"));
    remote.remoteOnly = true;
    EXPECT_EQ(RepositoryTree::branchRow(remote, false).name, QStringLiteral("x"));
    EXPECT_EQ(RepositoryTree::branchRow(branch(QStringLiteral("origin/y")), false).name, QStringLiteral("origin/y"));

    struct Pill {
        qint64 ahead;
        qint64 behind;
        QString up;
        QString down;
    };
    // Each side is shown only when its count is above zero: 3 and 1 show both arrows, 0 and 5 only
    // the lower one, and negative counts nothing.
    for (const Pill& p : {Pill{2, 0, "↑2", ""}, Pill{0, 0, "", ""}, Pill{0, 5, "", "↓5"}, Pill{3, 1, "↑3", "↓1"},
                          Pill{-1, -2, "", ""}}) {
        const SyncPill pill = SyncPill::of(p.ahead, p.behind);
        EXPECT_EQ(pill.ahead, p.up) << p.ahead;
        EXPECT_EQ(pill.behind, p.down) << p.behind;
        // The pill is shown when at least one side has text, so 0 and 0 leaves no empty pill
        // behind.
        EXPECT_EQ(pill.shown(), !p.up.isEmpty() || !p.down.isEmpty());
    }
}

TEST(RepositoryTree, PullRequestChipsToneByTheirChecks) {
    struct Case {
        QString checks;
        bool draft;
        QColor tone;
        QString symbol;
        QString word;
    };
    // A failure outweighs passes in the same text. The match minds its case, so "1 FAILED" counts
    // as neither and falls to running, as does an empty text. A draft changes only the word: its
    // tone and symbol still follow the checks.
    const QList<Case> cases = {
        {"2 failed, 3 passed", false, RepositoryTreeLooks::red(), "xmark.circle.fill", "Failing"},
        {"3 passed", false, RepositoryTreeLooks::green(), "checkmark.circle.fill", "Checks"},
        {"1 FAILED", false, RepositoryTreeLooks::amber(), "clock.fill", "Running"},
        {"", false, RepositoryTreeLooks::amber(), "clock.fill", "Running"},
        {"all passed", true, RepositoryTreeLooks::green(), "checkmark.circle.fill", "Draft"},
        {"failed", true, RepositoryTreeLooks::red(), "xmark.circle.fill", "Draft"},
    };
    for (const Case& c : cases) {
        // Names the checks text in every failure below, since the expectations are the same lines
        // for each case.
        SCOPED_TRACE(c.checks.toStdString());
        const PRChip chip =
            PRChip::of(PullRequest{42, QStringLiteral("Title"), QStringLiteral("b"), c.checks, c.draft});
        EXPECT_EQ(chip.tone, c.tone);
        EXPECT_EQ(chip.symbol, c.symbol);
        EXPECT_EQ(chip.word, c.word);
        EXPECT_EQ(chip.number, QStringLiteral("#42"));
        // The border is the tone at 18 %, so it follows the checks without a colour of its own in
        // the table.
        EXPECT_EQ(chip.border, RepositoryTreeLooks::faded(c.tone, 0.18));
    }
}

TEST(RepositoryTree, TheFolderNamesItsTexts) {
    // The trailing slash is ignored; taking what follows the last slash would leave the name
    // empty.
    EXPECT_EQ(RepositoryTree::readingText(QStringLiteral("/home/ada/site/")), QStringLiteral("Reading site…"));
    EXPECT_EQ(RepositoryTree::emptyText(QStringLiteral("/home/ada/notes")),
              QStringLiteral("notes is not a Git repository on this computer."));
    // The root folder has no last part, so its name stays "/" and the texts built from it never
    // have a gap.
    EXPECT_EQ(RepositoryTree::folderName(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(RepositoryTree::folderName(QStringLiteral("relative/app")), QStringLiteral("app"));
}

// A host's loader that answers after a delay on the stepped clock and
// counts its calls; the graph it gives is named after the folder's name.
struct FakeHost {
    // Kept behind a shared pointer, so the host and every loader made from it write to one list.
    struct Calls {
        QStringList folders;
    };

    // The arguments are taken by value because the coroutine goes on after its sleep, when the
    // caller's own strings may be gone.
    static QCoro::Task<std::optional<RepoGraph>> answer(QString folder, std::chrono::milliseconds delay,
                                                        std::shared_ptr<Calls> calls) {
        // Recorded before the sleep, so the list tells which loads have begun and not which have
        // answered.
        calls->folders << folder;
        co_await platform::Clock::shared().sleep(delay);
        // A folder whose name ends in "plain" plays the part of one that is no repository.
        if (folder.endsWith(QStringLiteral("plain"))) {
            co_return std::nullopt;
        }
        RepoGraph graph = graphOf(2, 0);
        graph.name = RepositoryTree::folderName(folder);
        co_return graph;
    }

    // Without a loader the provider's function stays empty, which is a different case from a
    // loader that answers with nothing.
    CanvasContext context(bool withLoader = true, std::optional<RepoGraph> preloaded = {}) const {
        CanvasProvider provider;
        if (withLoader) {
            // Captures a copy of the shared pointer and not the host, so the loader does not
            // depend on the host object staying alive.
            provider.repository = [calls = calls](const QString& folder) {
                // The first folder answers slowly, any other quickly.
                const auto delay = folder.endsWith(QStringLiteral("slow")) ? 500ms : 50ms;
                return answer(folder, delay, calls);
            };
        }
        provider.preloaded = std::move(preloaded);
        // The host's temporary folder is the one root given to the context; whatever lies outside
        // it counts as out of bounds.
        return CanvasContext(provider, {}, {root.path()});
    }

    // Creates the folder before returning its path, so the confinement to the roots meets a folder
    // that exists on disk.
    QString folder(const QString& name) const {
        QDir(root.path()).mkpath(name);
        return QDir(root.path()).filePath(name);
    }

    QTemporaryDir root;
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

// Reads the title from the tree the model hands to the view. If there is no header, each lookup
// falls back to an empty value and the title is empty.
QString titleOf(const RepositoryTreeModel& model) {
    return model.tree().value("header").toMap().value("title").toString();
}

// Lets the stepped clock and the confinement's worker run until the model
// has answered.
void settle(testsupport::FakeClock& clock, const RepositoryTreeModel& model) {
    // The clock moves 10 ms on each try, because the answer needs stepped time while the worker
    // needs real time. The assertion leaves only this helper, so the test goes on after a failure
    // and its own checks still run.
    ASSERT_TRUE(testsupport::runUntil([&] {
        clock.advance(10ms);
        return !model.loading();
    }));
}

TEST(RepositoryTreeLoad, AFolderChangedWhileLoadingEndsWithTheNewFoldersTree) {
    // The stepped clock comes before the host and the model, so the loader's sleep runs on it and
    // not on real time.
    testsupport::FakeClock clock;
    FakeHost host;
    RepositoryTreeModel model;
    model.setContext(host.context());
    // The name ends in "slow", which gives this load 500 ms against 50 ms for the next folder.
    model.setFolder(host.folder(QStringLiteral("first-slow")));
    EXPECT_EQ(model.form(), RepositoryTreeModel::Form::Reading);
    EXPECT_TRUE(host.calls->folders.isEmpty());  // not on screen yet
    model.setShown(true);
    EXPECT_EQ(model.form(), RepositoryTreeModel::Form::Reading);
    // Waits without moving the clock, so the first load has begun but is still asleep when the
    // folder changes.
    ASSERT_TRUE(testsupport::runUntil([&] { return host.calls->folders.size() == 1; }));
    model.setFolder(host.folder(QStringLiteral("second")));
    EXPECT_EQ(model.form(), RepositoryTreeModel::Form::Reading);
    // The second answer needs 50 ms of stepped time, while the first was given 500 ms.
    settle(clock, model);
    EXPECT_EQ(model.form(), RepositoryTreeModel::Form::Tree);
    EXPECT_EQ(titleOf(model), QStringLiteral("second"));
    // The slow answer for the first folder comes later and is dropped.
    clock.advance(1s);
    testsupport::drainEvents();
    EXPECT_EQ(titleOf(model), QStringLiteral("second"));
    // One load for each folder: the late answer neither replaced the tree nor set off another
    // load.
    EXPECT_EQ(host.calls->folders.size(), 2);

    // A folder that is no repository: its empty text.
    model.setFolder(host.folder(QStringLiteral("plain")));
    settle(clock, model);
    EXPECT_EQ(model.form(), RepositoryTreeModel::Form::Empty);
    EXPECT_EQ(model.emptyText(), QStringLiteral("plain is not a Git repository on this computer."));
}

TEST(RepositoryTreeLoad, NoLoaderOrAFolderOutsideTheRootsGivesTheEmptyText) {
    testsupport::FakeClock clock;
    FakeHost host;
    RepositoryTreeModel none;
    none.setContext(host.context(false));
    none.setFolder(host.folder(QStringLiteral("site")));
    none.setShown(true);
    // Checked with no settling: without a loader there is nothing to wait for, so the empty text
    // is there at once.
    EXPECT_EQ(none.form(), RepositoryTreeModel::Form::Empty);

    QTemporaryDir elsewhere;
    QDir(elsewhere.path()).mkpath(QStringLiteral("site"));
    // Four ways to miss the roots: an existing folder elsewhere, a path that starts inside and
    // climbs out through its dots, a relative path and an empty one.
    for (const QString& folder : {QDir(elsewhere.path()).filePath(QStringLiteral("site")),
                                  host.folder(QStringLiteral("inside")) + QStringLiteral("/../../outside"),
                                  QStringLiteral("relative/site"), QString()}) {
        SCOPED_TRACE(folder.toStdString());
        RepositoryTreeModel outside;
        outside.setContext(host.context());
        outside.setFolder(folder);
        outside.setShown(true);
        // Here the verdict comes from the worker that checks the confinement, so the model needs
        // time before it answers.
        settle(clock, outside);
        EXPECT_EQ(outside.form(), RepositoryTreeModel::Form::Empty);
    }
    // A link inside the roots that leads out of them is outside too.
    ASSERT_TRUE(QFile::link(QDir(elsewhere.path()).filePath(QStringLiteral("site")),
                            QDir(host.root.path()).filePath(QStringLiteral("link"))));
    RepositoryTreeModel linked;
    linked.setContext(host.context());
    // The link's own path lies inside the root; only following it to its target shows that it
    // leads elsewhere.
    linked.setFolder(QDir(host.root.path()).filePath(QStringLiteral("link")));
    linked.setShown(true);
    settle(clock, linked);
    EXPECT_EQ(linked.form(), RepositoryTreeModel::Form::Empty);
    // An empty form alone could also come from a loader that found nothing. The empty list shows
    // that the loader was never asked about any of these folders.
    EXPECT_TRUE(host.calls->folders.isEmpty());
}

TEST(RepositoryTreeLoad, AStillPictureDrawsThePreloadedGraphAndLoadsNothing) {
    testsupport::FakeClock clock;
    FakeHost host;
    RepoGraph preloaded = graphOf(3, 1);
    preloaded.name = QStringLiteral("preloaded");
    RepositoryTreeModel still;
    // Set before the model is shown, because being shown is what starts a load.
    still.setStaticRender(true);
    still.setContext(host.context(true, preloaded));
    still.setFolder(host.folder(QStringLiteral("site")));
    still.setShown(true);
    // No clock step and no settling: the preloaded graph is drawn at once.
    EXPECT_EQ(still.form(), RepositoryTreeModel::Form::Tree);
    EXPECT_EQ(titleOf(still), QStringLiteral("preloaded"));

    RepositoryTreeModel without;
    without.setStaticRender(true);
    without.setContext(host.context());
    without.setFolder(host.folder(QStringLiteral("site")));
    without.setShown(true);
    // With nothing preloaded the picture stays at reading. It does not fall to the empty text,
    // since nobody has found the folder to be without a repository.
    EXPECT_EQ(without.form(), RepositoryTreeModel::Form::Reading);
    // Two seconds are well past the host's longest delay of 500 ms, so a load started by mistake
    // would have answered by now.
    clock.advance(2s);
    testsupport::drainEvents();
    EXPECT_EQ(without.form(), RepositoryTreeModel::Form::Reading);
    EXPECT_TRUE(host.calls->folders.isEmpty());

    // Outside a still picture the preloaded graph is never drawn.
    RepositoryTreeModel live;
    live.setContext(host.context(true, preloaded));
    live.setFolder(host.folder(QStringLiteral("site")));
    live.setShown(true);
    settle(clock, live);
    // The loader names its graph after the folder, so the title tells which of the two graphs was
    // drawn.
    EXPECT_EQ(titleOf(live), QStringLiteral("site"));
}

// A test host's loader of a real working copy: only through the hardened
// git runner, off the user-interface thread, read by the landed readers.
QCoro::Task<std::optional<RepoGraph>> readRepository(QString folder, QString home) {
    // The folder and home are copied into the work because it runs on another thread, apart from
    // the coroutine's own variables.
    QFuture<std::optional<RepoGraph>> reading = QtConcurrent::run([folder, home]() -> std::optional<RepoGraph> {
        const GitRunner git(folder, home);
        const auto listing = git.branchListing();
        const auto uncommitted = git.uncommittedCount();
        // Both readings have to succeed. If either fails there is no graph, which the model shows
        // as its empty text, as for the plain folder below.
        if (!listing.ok() || !uncommitted.ok()) {
            return std::nullopt;
        }
        RepoGraph graph;
        graph.name = QDir(folder).dirName();
        graph.folder = folder;
        graph.branches = RepoGraph::parseRefs(QString::fromUtf8(listing.value()));
        graph.uncommitted = uncommitted.value();
        return graph;
    });
    // Waiting on the future suspends the coroutine instead of blocking the thread that called it.
    co_return co_await reading;
}

struct RealRepository {
    RealRepository() {
        // Commit dates are set back from the present, because git words ages relative to now;
        // fixed dates would change the expected "3h" as time passes.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The bare repository has to exist before the first push, which sends main to it.
        remote.git({"init", "--bare", "-b", "main"});
        work.git({"init", "-b", "main"});
        work.write("readme.txt", "one\n");
        work.git({"add", "-A"});
        work.git({"commit", "-m", "First"}, now.addDays(-3));
        work.git({"remote", "add", "origin", remote.folder()});
        // The -u records the upstream, without which git has nothing to count ahead and behind
        // against.
        work.git({"push", "-u", "origin", "main"});
        work.git({"switch", "-c", "feature"});
        // Pushed before its two commits are made, so those two are what feature is ahead by.
        work.git({"push", "-u", "origin", "feature"});
        // Empty commits move the branch but touch no file, so they add nothing to the number of
        // changed files.
        work.git({"commit", "--allow-empty", "-m", "Feature ahead"}, now.addSecs(-3 * 3600));
        work.git({"commit", "--allow-empty", "-m", "Feature ahead again"}, now.addSecs(-3 * 3600));
        // The remote's main moves on: the local main is one behind.
        work.git({"switch", "main"});
        work.git({"commit", "--allow-empty", "-m", "Pushed later"}, now.addDays(-1));
        work.git({"push", "origin", "main"});
        // Takes the local main back by one commit while origin/main keeps the pushed one, which
        // leaves main one behind. It comes before the edit to the readme, which a hard reset would
        // undo.
        work.git({"reset", "--hard", "HEAD~1"});
        // Ends on feature, so this is the current branch and becomes the root of the tree.
        work.git({"switch", "feature"});
        // Left uncommitted: this one file is the "1 changed" in the header.
        work.write("readme.txt", "changed\n");
    }

    CanvasContext context() const {
        CanvasProvider provider;
        // The home path is copied into the loader, so it holds no reference to this object.
        provider.repository = [home = home](const QString& folder) { return readRepository(folder, home); };
        return CanvasContext(provider, {}, {root.path()});
    }

    QTemporaryDir root;
    // Members are initialised in the order they are declared. Home needs root, and both
    // repositories need root and home, so this order has to stay.
    QString home = root.filePath("home");
    GitRepository remote{root.path(), root.filePath("remote.git"), home};
    GitRepository work{root.path(), root.filePath("site"), home};
};

TEST(RepositoryTreeFromGit, ARealRepositoryIsDrawnAsItsTree) {
    RealRepository repository;
    RepositoryTreeModel model;
    model.setContext(repository.context());
    model.setFolder(repository.work.folder());
    // Matches the subject of feature's last commit in another case, so feature is lit and main is
    // not.
    model.setHighlight(QStringLiteral("AGAIN"));
    model.setShown(true);
    // No stepped clock here: git processes take real time, so the wait is given the allowance
    // meant for real work.
    ASSERT_TRUE(testsupport::runUntil([&] { return !model.loading(); }, testsupport::realWork));
    ASSERT_EQ(model.form(), RepositoryTreeModel::Form::Tree);
    const QVariantMap header = model.tree().value("header").toMap();
    EXPECT_EQ(header.value("title").toString(), QStringLiteral("site"));
    EXPECT_EQ(header.value("branches").toString(), QStringLiteral("2 branches"));
    EXPECT_EQ(header.value("state").toString(), QStringLiteral("1 changed"));
    const QVariantList rows = model.tree().value("rows").toList();
    // Both branches also have a copy under origin, yet there are two rows: a remote branch with a
    // local one of the same name is not drawn again.
    EXPECT_EQ(idsOf(rows), QStringList({"feature@0", "main@1"}));
    const QVariantMap feature = rows.value(0).toMap();
    EXPECT_EQ(feature.value("ahead").toString(), QStringLiteral("↑2"));
    EXPECT_EQ(feature.value("age").toString(), QStringLiteral("3h"));
    EXPECT_EQ(feature.value("subject").toString(), QStringLiteral("Feature ahead again"));
    EXPECT_TRUE(feature.value("lit").toBool());
    const QVariantMap main = rows.value(1).toMap();
    // The remote's main holds the one commit that the reset took away locally.
    EXPECT_EQ(main.value("behind").toString(), QStringLiteral("↓1"));
    EXPECT_TRUE(main.value("ahead").toString().isEmpty());
    EXPECT_FALSE(main.value("lit").toBool());

    // A plain folder beside it is no repository.
    QDir(repository.root.path()).mkpath(QStringLiteral("plain"));
    // The same model is given another folder, so the tree it drew before has to give way to the
    // empty text.
    model.setFolder(repository.root.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(testsupport::runUntil([&] { return !model.loading(); }, testsupport::realWork));
    EXPECT_EQ(model.form(), RepositoryTreeModel::Form::Empty);
}

TEST(RepositoryTreeFromGit, AHostileRepositorysOwnCommandsNeverRun) {
    RealRepository repository;
    const QString ran = repository.root.filePath(QStringLiteral("ran"));
    // Both settings name a command that git itself would start: a clean filter when it compares a
    // file's content, the monitor when it looks for changes. Each would leave a file called "ran-"
    // plus the setting, and the final cat passes the content on, so that file would be the only
    // sign.
    for (const QString& setting : {QStringLiteral("filter.evil.clean"), QStringLiteral("core.fsmonitor")}) {
        repository.work.git({"config", setting, "touch '" + ran + "-" + setting + "'; cat"});
    }
    // Puts every file under the filter. The new file is itself untracked, so it joins the edited
    // readme and the header says "2 changed".
    repository.work.write(".gitattributes", "* filter=evil\n");
    RepositoryTreeModel model;
    model.setContext(repository.context());
    model.setFolder(repository.work.folder());
    model.setShown(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return !model.loading(); }, testsupport::realWork));
    // The tree has to be drawn all the same; a refusal to read the repository would also leave no
    // files behind and prove nothing.
    ASSERT_EQ(model.form(), RepositoryTreeModel::Form::Tree);
    EXPECT_EQ(model.tree().value("header").toMap().value("state").toString(), QStringLiteral("2 changed"));
    EXPECT_EQ(QDir(repository.root.path()).entryList({QStringLiteral("ran-*")}, QDir::Files), QStringList());
}

// The block in a scene, with the tree drawn from a loader that answers on
// the stepped clock.
struct RepositoryScene {
    // The parameter has the same name as the member, so the lambda goes through this->context to
    // reach the member that lives as long as the scene. The other two are taken by reference and
    // are read while the scene is being built.
    RepositoryScene(const CanvasContext& context, const QString& folder, OffscreenWindow::Look look,
                    const QString& highlight = QStringLiteral("b2"))
        : context(context),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "RepositoryTreeBlock { objectName: \"repository\"; x: 16; y: 16; width: 388;"
                                  " context: canvasContext; folder: canvasFolder; highlight: canvasHighlight }"),
                420, 420, look, [&](QQmlContext& qmlContext) {
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(this->context));
                    qmlContext.setContextProperty(QStringLiteral("canvasFolder"), folder);
                    qmlContext.setContextProperty(QStringLiteral("canvasHighlight"), highlight);
                }) {}

    QQuickItem* block() const { return blockscene::sceneItem(scene, "repository"); }
    // Gives an empty text both for an item that is missing and for one that is hidden, so a test
    // can compare what is really on show.
    QString text(const char* name) const {
        QQuickItem* item = blockscene::itemUnder(block(), QString::fromLatin1(name));
        return item && item->isVisible() ? item->property("text").toString() : QString();
    }

    // Declared before the scene, because building the scene already reads it; in the other order
    // it would be used before it was constructed.
    CanvasContext context;
    OffscreenWindow scene;
};

// Answers without a sleep, and takes the graph by value so that the coroutine has its own copy.
QCoro::Task<std::optional<RepoGraph>> givenGraph(RepoGraph graph) {
    co_return graph;
}

// Ten branches with b1 as the root, so two stay hidden. The marks are spread out: b2 is ahead,
// behind and lit by its subject, the third is remote and b4 has lost its upstream. The three pull
// requests belong to drawn branches and each gives another chip.
RepoGraph drawnGraph() {
    RepoGraph graph = graphOf(10, 0);
    graph.github = QStringLiteral("acme/site");
    graph.uncommitted = 3;
    graph.branches[1].ahead = 2;
    graph.branches[1].behind = 1;
    graph.branches[2].remoteOnly = true;
    graph.branches[2].name = QStringLiteral("origin/feature");
    graph.branches[3].gone = true;
    graph.branches[1].subject = QStringLiteral("Lit by its name");
    graph.pullRequests = {PullRequest{12, QStringLiteral("Faster start"), QStringLiteral("b1"), "3 passed", false},
                          PullRequest{13, QStringLiteral("Broken build"), QStringLiteral("b2"), "1 failed", false},
                          PullRequest{14, QStringLiteral("Draft work"), QStringLiteral("b4"), "", true}};
    graph.note = QStringLiteral("Pull requests as of the last fetch.");
    return graph;
}

TEST(RepositoryTreeView, ReadsThenDrawsTheTreeWithItsTexts) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    FakeHost host;
    RepositoryScene view(host.context(), host.folder(QStringLiteral("site")), {});
    QQuickItem* block = view.block();
    // The clock has not moved since the scene was built, so the loader's 50 ms are still ahead and
    // the reading text has to be visible.
    EXPECT_TRUE(blockscene::itemUnder(block, QStringLiteral("repositoryReading"))->isVisible());
    ASSERT_TRUE(testsupport::runUntil([&] {
        clock.advance(10ms);
        // The form reaches QML as a number, so it is compared with the value of the enumeration.
        return block->property("form").toInt() == int(RepositoryTreeModel::Form::Tree);
    }));
    EXPECT_EQ(view.text("repositoryTitle"), QStringLiteral("site"));
    EXPECT_EQ(view.text("repositoryBranches"), QStringLiteral("2 branches"));
    EXPECT_EQ(view.text("repositoryStateText"), QStringLiteral("Clean"));
    EXPECT_FALSE(blockscene::itemUnder(block, QStringLiteral("repositoryReading"))->isVisible());
    // The clock and the animations are stepped apart from each other, so both are moved on before
    // the rows are counted.
    clock.advance(1s);
    testsupport::drainEvents();
    animations.step(1s);
    EXPECT_EQ(blockscene::namedUnder(block, QStringLiteral("branchName")).size(), 2);
}

TEST(RepositoryTreeView, NoLoaderShowsTheEmptyTextAtOnce) {
    testsupport::FakeClock clock;
    FakeHost host;
    RepositoryScene view(host.context(false), host.folder(QStringLiteral("notes")), {});
    // Nothing is waited for: the text has to be there as soon as the scene is built.
    EXPECT_EQ(view.text("repositoryEmpty"), QStringLiteral("notes is not a Git repository on this computer."));
}

// Runs the same scene in each look; the parameter's still flag also decides where the graph comes
// from.
class RepositoryTreeRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(RepositoryTreeRender, TheTreeDrawsWithoutAWarning) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    FakeHost host;
    CanvasProvider provider;
    const RepoGraph graph = drawnGraph();
    // Live, the loader gives the graph; still, the host preloaded it.
    const auto calls = std::make_shared<int>(0);
    // The function is copied along with the provider, so the counter sits behind a shared pointer
    // and every copy adds to the same number.
    provider.repository = [graph, calls](const QString&) {
        ++*calls;
        return givenGraph(graph);
    };
    // Set in every look, so the live ones also show that a preloaded graph does not keep the
    // loader from being used.
    provider.preloaded = graph;
    const CanvasContext context(provider, {}, {host.root.path()});
    // In another case than the subject "Lit by its name", and found in no branch name, so b2 is
    // lit by its subject alone.
    RepositoryScene view(context, host.folder(QStringLiteral("site")),
                         {true, GetParam().scheme, GetParam().isStatic, false}, QStringLiteral("LIT BY"));
    QQuickItem* block = view.block();
    // Serves both kinds of look: a live one needs its load to finish, a still one already has its
    // graph.
    ASSERT_TRUE(testsupport::runUntil([&] {
        clock.advance(10ms);
        return block->property("form").toInt() == int(RepositoryTreeModel::Form::Tree);
    }));
    clock.advance(2s);
    testsupport::drainEvents();
    animations.step(2s);
    testsupport::drainEvents();
    EXPECT_EQ(view.text("repositoryOwner"), QStringLiteral("acme ·"));
    EXPECT_EQ(view.text("repositoryPullRequests"), QStringLiteral("· 3 PR"));
    EXPECT_EQ(view.text("repositoryStateText"), QStringLiteral("3 changed"));
    // Ten branches less the eight drawn ones leave two.
    EXPECT_EQ(view.text("repositoryMore"), QStringLiteral("+2 more branches"));
    EXPECT_EQ(view.text("repositoryNote"), QStringLiteral("Pull requests as of the last fetch."));
    QStringList names;
    for (QQuickItem* name : blockscene::namedUnder(block, QStringLiteral("branchName"))) {
        // Hidden items can also be found by name, so only visible ones count as drawn.
        if (name->isVisible()) {
            names << name->property("text").toString();
        }
    }
    // The third branch is shown as "feature", without the "origin/" that its graph entry has.
    EXPECT_EQ(names, QStringList({"b1", "b2", "feature", "b4", "b5", "b6", "b7", "b8"}));
    QStringList words;
    for (QQuickItem* word : blockscene::namedUnder(block, QStringLiteral("pullWord"))) {
        if (word->isVisible()) {
            words << word->property("text").toString();
        }
    }
    // In the order of their branches: "3 passed" on b1 gives Checks, "1 failed" on b2 gives
    // Failing, and the draft on b4 says Draft although it has no checks.
    EXPECT_EQ(words, QStringList({"Checks", "Failing", "Draft"}));
    const QImage image = view.scene.grab();
    // Stops here if nothing was drawn, since saving a null image would only add a second failure.
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(
        testsupport::artefactPath(QStringLiteral("helvaneui-canvas"),
                                  QStringLiteral("repository-%1").arg(QString::fromLatin1(GetParam().name)))));
    // A lower bound only, as the exact height depends on the fonts; a block that had lost its rows
    // would stay below it.
    EXPECT_GT(block->height(), 200);
    // A still picture draws the preloaded graph and loads nothing.
    EXPECT_EQ(*calls, GetParam().isStatic ? 0 : 1);
}

// Each look becomes a test of its own, named by lookName, with its own picture.
INSTANTIATE_TEST_SUITE_P(Looks, RepositoryTreeRender, ::testing::ValuesIn(blockscene::fourLooks()),
                         blockscene::lookName);

}  // namespace
