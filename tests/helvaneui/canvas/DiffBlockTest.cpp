// The worktree diff block: the header, the file rows with their change bars
// and lines, the three requests (Discard asking twice while edits are
// uncommitted), the loads through the host's loader in a folder that passed
// the confinement only, a late answer for an old path, the still picture;
// a real repository read through the hardened git runner, hostile
// configuration and bases included; drawn offscreen in the four looks.

#include "BlockScene.h"
#include "OffscreenWindow.h"

#include "HelvaneKit/canvas/GitRunner.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/DiffBlockModel.h"
#include "HelvaneUI/canvas/DiffContent.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/GitRepository.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Makes worktree diffs by hand or from a real git repository and checks what the block's model and
// its drawn form turn them into. The hand-made ones reach a DiffBlockModel through DiffHost, whose
// loader can answer at once or hold each answer until the test releases it. RealWorktree instead
// sends the folder through GitRunner on a worker thread and decodes the result as JSON. In the
// tests the context and path are set first and the model is shown last; since answers come through
// the event loop, a test waits until the model's form leaves Reading before it looks at rows,
// header or buttons.
WorktreeDiff::File fileOf(const QString& path, qint64 added, qint64 deleted, std::optional<bool> binary = {}) {
    return WorktreeDiff::File{path, added, deleted, binary};
}

// The totals 7 and 2 are fixed and need not match the files, so a test can tell whether the header
// shows the diff's own totals or a sum. The patch covers src/app/main.c only: a file under another
// path has counts but no lines. Its last line is an added empty one. The truncated and uncommitted
// marks are left for the tests to set.
WorktreeDiff diffOf(std::vector<WorktreeDiff::File> files, QString branch = QStringLiteral("helvane/fix-login")) {
    WorktreeDiff diff;
    diff.branch = std::move(branch);
    diff.base = QStringLiteral("main");
    diff.files = std::move(files);
    diff.added = 7;
    diff.deleted = 2;
    diff.patch = QStringLiteral("diff --git a/src/app/main.c b/src/app/main.c\n"
                                "index 1..2 100644\n--- a/src/app/main.c\n+++ b/src/app/main.c\n"
                                "@@ -1,2 +1,2 @@\n int main() {\n-  return 1;\n+  return 0;\n+\n");
    return diff;
}

QStringList labelsOf(const DiffBlockModel& model) {
    return model.labels();
}

TEST(DiffContent, TheChangeBarFillsItsCellsByShareRoundingHalvesUp) {
    // The expected pair is the number of filled cells, then how many of those are for added lines;
    // the rest of the filled ones stand for deleted lines. For 3 added and 1 deleted under 40, 4 /
    // 40 of five cells is 0.5, so one is filled, and 3 / 4 of that one rounds to an added cell.
    const struct {
        qint64 added, deleted, scale;
        diffcontent::BarCells cells;
    } cases[] = {
        {50, 10, 100, {3, 3}},                      // 60 of 100 is three cells; 2.5 of them added rounds up
        {1, 0, 200, {1, 1}},                        // a changed file fills at least one cell
        {0, 0, 100, {0, 0}},                        // nothing changed: five dim cells
        {10, 10, 20, {5, 3}},                       // the largest file fills all five, 2.5 added rounds up
        {0, 7, 7, {5, 0}},     {3, 1, 40, {1, 1}},  // 0.5 of a cell rounds to one, 0.75 added to one
    };
    for (const auto& bar : cases) {
        EXPECT_EQ(diffcontent::barCells(bar.added, bar.deleted, bar.scale), bar.cells)
            << bar.added << "+" << bar.deleted << " under " << bar.scale;
    }
    // The scale is what a file's changes are divided by, so it stays at least 1 even without files
    // or changes.
    EXPECT_EQ(diffcontent::scale(diffOf({})), 1);
    EXPECT_EQ(diffcontent::scale(diffOf({fileOf("a", 0, 0)})), 1);
    // The largest single file counts, 50 + 10 = 60, not the sum over the files, which would be 67.
    EXPECT_EQ(diffcontent::scale(diffOf({fileOf("a", 3, 4), fileOf("b", 50, 10)})), 60);
}

TEST(DiffContent, FileLabelsAndTheShownBranch) {
    // A trailing slash does not leave the name empty, and a folder at the top of an absolute path
    // keeps its leading slash.
    const struct {
        const char* path;
        diffcontent::FileLabel label;
    } cases[] = {{"README.md", {"README.md", ""}},
                 {"src/app/main.c", {"main.c", "src/app"}},
                 {"docs/", {"docs", ""}},
                 {"/etc/hosts", {"hosts", "/etc"}}};
    for (const auto& file : cases) {
        EXPECT_EQ(diffcontent::fileLabel(QString::fromUtf8(file.path)), file.label) << file.path;
    }
    EXPECT_EQ(diffcontent::shownBranch(QStringLiteral("helvane/fix-login")), QStringLiteral("fix-login"));
    // The prefix is taken out wherever it occurs, not at the start only.
    EXPECT_EQ(diffcontent::shownBranch(QStringLiteral("a/helvane/b-helvane/")), QStringLiteral("a/b-"));
    // The minus is the character U+2212, not the hyphen of the keyboard; the tests for header and
    // rows compare with the same one.
    EXPECT_EQ(diffcontent::deletedText(12), QString(QChar(0x2212)) + QStringLiteral("12"));
    EXPECT_EQ(diffcontent::addedText(12345), QStringLiteral("+12345")) << "no digit grouping";
}

// A host whose loader answers each path when the test lets it, counting the
// calls; the paths lie in folders of its own root.
struct DiffHost {
    // The folders must exist on disk: canonicalPath() gives an empty string for a missing one, and
    // the tests use its result as the key of their answers.
    DiffHost() {
        QDir(root.path()).mkpath(QStringLiteral("one"));
        QDir(root.path()).mkpath(QStringLiteral("two"));
    }

    // Held through a shared pointer by the host and by the loaders of its contexts, so a test can
    // change answers or holds after the context was made. Both maps are keyed by the path as the
    // loader receives it, which is the canonical one. Each waiting list runs from the oldest load
    // to the newest.
    struct Calls {
        QStringList paths;
        std::map<QString, std::vector<std::shared_ptr<QPromise<std::optional<WorktreeDiff>>>>> waiting;
        std::map<QString, WorktreeDiff> answers;
        bool holds = false;
    };

    // Static and with arguments by value, so that a suspended load keeps what it needs in its own
    // frame and does not depend on the provider's function object staying alive.
    static QCoro::Task<std::optional<WorktreeDiff>> answer(std::shared_ptr<Calls> calls, QString path) {
        calls->paths << path;
        if (!calls->holds) {
            const auto found = calls->answers.find(path);
            // A path without an entry answers nothing, which is how a test plays a loader that
            // found no diff.
            co_return found == calls->answers.end() ? std::nullopt : std::optional(found->second);
        }
        auto promise = std::make_shared<QPromise<std::optional<WorktreeDiff>>>();
        promise->start();
        // Listed before the coroutine suspends, so a test that sees the entry knows that the load
        // is under way. The list shares ownership of the promise with the coroutine.
        calls->waiting[path].push_back(promise);
        QFuture<std::optional<WorktreeDiff>> future = promise->future();
        co_return co_await future;
    }

    // Lets the oldest waiting load of the path answer.
    void release(const QString& path) {
        auto& waiting = calls->waiting[path];
        // The index above makes an empty list for a path that was never asked for, so this check
        // must come before front() is used.
        ASSERT_FALSE(waiting.empty());
        // Looked up at the release and not at the call, so the answer may be set or changed while
        // the load waits.
        const auto found = calls->answers.find(path);
        waiting.front()->addResult(found == calls->answers.end() ? std::nullopt : std::optional(found->second));
        waiting.front()->finish();
        waiting.erase(waiting.begin());
    }

    // Not made canonical: the temporary folder may lie behind a symbolic link. The tests give this
    // path to the model but key the answers by its canonical form, so they also check that the
    // loader is called with the latter.
    QString folder(const char* name) const { return QDir(root.path()).filePath(QString::fromLatin1(name)); }

    CanvasContext context(bool withLoader = true, std::optional<WorktreeDiff> preloaded = {}) const {
        CanvasProvider provider;
        if (withLoader) {
            // Captures the shared record, not the host, so contexts of one host log into the same
            // lists.
            provider.worktreeDiff = [calls = calls](const QString& path) { return answer(calls, path); };
        }
        provider.preloadedDiff = std::move(preloaded);
        CanvasActions actions;
        actions.send = [sent = sent](const QString& text) { *sent << text; };
        // The one allowed root, in canonical form, so that it compares with canonical paths.
        return CanvasContext(provider, actions, {QDir(root.path()).canonicalPath()});
    }

    QTemporaryDir root;
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    std::shared_ptr<QStringList> sent = std::make_shared<QStringList>();
};

// Needs a fresh model and a host that does not hold its answers: a model that already shows
// something ends the wait at once, and a held load would never end it. Showing comes last, when
// context and path are both known.
void loadInto(DiffBlockModel& model, const DiffHost& host, const QString& path) {
    model.setContext(host.context());
    model.setPath(path);
    model.setShown(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.form() != DiffBlockModel::Form::Reading; }));
}

TEST(DiffBlockModel, ADiffWithoutFilesShowsItsHeaderNoChangesAndTheActions) {
    DiffHost host;
    host.calls->answers[QDir(host.folder("one")).canonicalPath()] = diffOf({});
    DiffBlockModel model;
    // A model with nothing set is already Reading, which is what makes waiting for the end of that
    // form meaningful.
    EXPECT_EQ(model.form(), DiffBlockModel::Form::Reading);
    loadInto(model, host, host.folder("one"));
    ASSERT_EQ(model.form(), DiffBlockModel::Form::Diff);
    const QVariantMap header = model.header();
    EXPECT_EQ(header.value("branch").toString(), QStringLiteral("fix-login"));
    EXPECT_EQ(header.value("base").toString(), QStringLiteral("main"));
    EXPECT_EQ(header.value("added").toString(), QStringLiteral("+7")) << "the diff's own totals";
    EXPECT_EQ(header.value("deleted").toString(), QStringLiteral("\u22122"));
    EXPECT_EQ(header.value("files").toString(), QStringLiteral("0 files"));
    EXPECT_TRUE(header.value("noChanges").toBool());
    EXPECT_FALSE(header.value("truncated").toBool());
    EXPECT_FALSE(header.value("uncommitted").toBool());
    EXPECT_TRUE(model.rows().isEmpty());
    // The first button names the base branch, taken from the diff.
    EXPECT_EQ(labelsOf(model), (QStringList{"Merge into main", "Open PR", "Discard"}));
}

TEST(DiffBlockModel, ThirtyOneFilesListThirtyAndTheLastHasNoDivider) {
    DiffHost host;
    std::vector<WorktreeDiff::File> files;
    // File number n has n added and 1 deleted lines, so the changes grow by one from file to file
    // and the last is the largest with 31.
    for (int at = 0; at < 31; ++at) {
        files.push_back(fileOf(QStringLiteral("f%1.txt").arg(at), at, 1));
    }
    WorktreeDiff diff = diffOf(files);
    diff.truncated = true;
    diff.uncommitted = false;
    host.calls->answers[QDir(host.folder("one")).canonicalPath()] = diff;
    DiffBlockModel model;
    loadInto(model, host, host.folder("one"));
    const QVariantList rows = model.rows();
    // The list stops at 30 rows while the header below still counts all 31 files.
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows[29].toMap().value("path").toString(), QStringLiteral("f29.txt"));
    EXPECT_TRUE(rows[28].toMap().value("divider").toBool());
    EXPECT_FALSE(rows[29].toMap().value("divider").toBool());
    EXPECT_EQ(model.header().value("files").toString(), QStringLiteral("31 files"));
    EXPECT_TRUE(model.header().value("truncated").toBool());
    EXPECT_FALSE(model.header().value("uncommitted").toBool()) << "false counts as not set";
    // The largest file, the 31st unlisted one (30 + 1), is the bar's scale.
    EXPECT_EQ(rows[29].toMap().value("cells").toStringList(), (QStringList(5, "add")));
    // With a scale of 31, the row of f29 has 30 changes: 30 / 31 of five cells is 4.8, so five,
    // and 29 / 30 of these rounds to five added. The row of f0 has one deletion: 0.16 of a cell is
    // raised to one, and no part of it is for added lines.
    EXPECT_EQ(rows[0].toMap().value("cells").toStringList(), (QStringList{"del", "none", "none", "none", "none"}));
}

TEST(DiffBlockModel, RowsOpenAndCloseAndOnlyAFileOfThePatchHasLines) {
    DiffHost host;
    // Only src/app/main.c is in the patch. README.md has a count without lines, and the picture is
    // marked as binary.
    host.calls->answers[QDir(host.folder("one")).canonicalPath()] =
        diffOf({fileOf("README.md", 1, 0), fileOf("src/app/main.c", 2, 1), fileOf("logo.png", 0, 0, true)});
    DiffBlockModel model;
    loadInto(model, host, host.folder("one"));
    const QVariantList rows = model.rows();
    ASSERT_EQ(rows.size(), 3);
    const QVariantMap readme = rows[0].toMap();
    EXPECT_EQ(readme.value("name").toString(), QStringLiteral("README.md"));
    EXPECT_EQ(readme.value("folder").toString(), QString()) << "a file without a folder shows its name only";
    EXPECT_FALSE(readme.value("hasLines").toBool());
    const QVariantMap main = rows[1].toMap();
    EXPECT_EQ(main.value("folder").toString(), QStringLiteral("src/app"));
    ASSERT_TRUE(main.value("hasLines").toBool());
    const QVariantList lines = main.value("lines").toList();
    // The hunk's head and the four lines under it; the four lines that name the files in the patch
    // are not listed.
    ASSERT_EQ(lines.size(), 5);
    const QStringList kinds{"hunk", "context", "del", "add", "add"};
    // The hunk's head gets a space like a context line, so its text starts in the same column as
    // the others.
    const QStringList prefixes{" ", " ", "\u2212", "+", "+"};
    for (int at = 0; at < 5; ++at) {
        EXPECT_EQ(lines[at].toMap().value("kind").toString(), kinds[at]);
        EXPECT_EQ(lines[at].toMap().value("prefix").toString(), prefixes[at]);
    }
    EXPECT_EQ(lines[4].toMap().value("text").toString(), QStringLiteral(" ")) << "an empty line keeps its height";
    EXPECT_TRUE(rows[2].toMap().value("binary").toBool());

    EXPECT_TRUE(model.openPaths().isEmpty());
    model.toggle(QStringLiteral("src/app/main.c"));
    model.toggle(QStringLiteral("README.md"));
    // The open paths come in sorted order, not in the order of the presses: main.c was opened
    // first.
    EXPECT_EQ(model.openPaths(), (QStringList{"README.md", "src/app/main.c"}));
    // In a live block the lines shown are those of the open rows; the still picture is where the
    // two lists part.
    EXPECT_EQ(model.linesShown(), model.openPaths());
    model.toggle(QStringLiteral("README.md"));
    EXPECT_EQ(model.openPaths(), QStringList{"src/app/main.c"});
}

TEST(DiffBlockModel, EveryPressSendsItsSentenceAndAskedMovesToThePressedButton) {
    DiffHost host;
    host.calls->answers[QDir(host.folder("one")).canonicalPath()] = diffOf({fileOf("a", 1, 0)});
    DiffBlockModel model;
    loadInto(model, host, host.folder("one"));
    // The buttons go by index, 0 for merging, 1 for the pull request, 2 for discarding. A button
    // that already says it asked still sends again, hence two sentences after two presses.
    model.press(1);
    model.press(1);
    // The sentence carries the full branch name, although the header shows it without its prefix.
    EXPECT_EQ(*host.sent, (QStringList(2, "Open a pull request for the worktree helvane/fix-login.")));
    EXPECT_EQ(labelsOf(model), (QStringList{"Merge into main", "Asked…", "Discard"}));
    model.press(2);
    EXPECT_EQ(host.sent->last(),
              QStringLiteral("Remove the worktree helvane/fix-login without merging (keep the branch)."))
        << "without uncommitted edits one press removes";
    // Only the button pressed last says that it asked; the one before gets its own title back.
    EXPECT_EQ(labelsOf(model), (QStringList{"Merge into main", "Open PR", "Asked…"}));
    model.press(0);
    EXPECT_EQ(host.sent->last(), QStringLiteral("Merge the worktree helvane/fix-login into main."));
    // Two for the pull request, one for discarding, one for merging.
    EXPECT_EQ(host.sent->size(), 4);
    EXPECT_TRUE(model.actions()[0].toMap().value("primary").toBool());
    EXPECT_FALSE(model.actions()[2].toMap().value("primary").toBool());
}

TEST(DiffBlockModel, DiscardWithUncommittedEditsAsksForASecondPressWithinFourSeconds) {
    // Made before the model, so that the four seconds run on this clock and pass only when the
    // test advances it.
    testsupport::FakeClock clock;
    DiffHost host;
    WorktreeDiff diff = diffOf({fileOf("a", 1, 0)});
    diff.uncommitted = true;
    host.calls->answers[QDir(host.folder("one")).canonicalPath()] = diff;
    DiffBlockModel model;
    loadInto(model, host, host.folder("one"));
    EXPECT_TRUE(model.header().value("uncommitted").toBool());
    const QString discard = QStringLiteral("Remove the worktree helvane/fix-login without merging (keep the branch).");

    model.press(2);
    EXPECT_TRUE(host.sent->isEmpty()) << "the first press sends nothing";
    EXPECT_EQ(labelsOf(model)[2], QStringLiteral("Press again to discard edits"));
    // The last millisecond at which the second press still counts; nothing has expired yet.
    clock.advance(3999ms);
    model.press(2);
    // The second press sends the sentence once, and the button then says that it asked.
    EXPECT_EQ(*host.sent, QStringList{discard});
    EXPECT_EQ(labelsOf(model)[2], QStringLiteral("Asked…"));

    // Let the four seconds pass: the title comes back and a press asks again.
    model.press(2);
    // A request already sent does not shorten the next one: Discard needs two presses again, and
    // its warning replaces the title that says it asked.
    EXPECT_EQ(labelsOf(model)[2], QStringLiteral("Press again to discard edits"));
    clock.advance(4000ms);
    // Exactly four seconds after the press the warning ends. The title falls back to the one from
    // the earlier request, since that is still the last one sent.
    EXPECT_EQ(labelsOf(model)[2], QStringLiteral("Asked…"));
    model.press(2);
    // The press came after the warning had ended, so it counts as a first press again and sends
    // nothing.
    EXPECT_EQ(host.sent->size(), 1);
    // Another button in between cancels the waiting Discard.
    model.press(1);
    // Sending from another button takes both the warning and the earlier mark from Discard.
    EXPECT_EQ(labelsOf(model), (QStringList{"Merge into main", "Asked…", "Discard"}));
    model.press(2);
    // Had the earlier warning survived, this press would have been the second one and sent a third
    // sentence.
    EXPECT_EQ(host.sent->size(), 2);
    EXPECT_EQ(host.sent->last(), QStringLiteral("Open a pull request for the worktree helvane/fix-login."));
}

TEST(DiffBlockModel, ALateAnswerForAnOldPathIsDropped) {
    DiffHost host;
    // From here on each load waits for release(), so the test decides the order of the answers.
    host.calls->holds = true;
    const QString one = QDir(host.folder("one")).canonicalPath();
    const QString two = QDir(host.folder("two")).canonicalPath();
    host.calls->answers[one] = diffOf({fileOf("old.txt", 1, 0)}, QStringLiteral("old"));
    host.calls->answers[two] = diffOf({fileOf("new.txt", 1, 0)}, QStringLiteral("new"));
    DiffBlockModel model;
    model.setContext(host.context());
    model.setPath(host.folder("one"));
    model.setShown(true);
    // The first load must really be under way before the path changes; otherwise there would be no
    // late answer to drop.
    ASSERT_TRUE(testsupport::runUntil([&] { return host.calls->waiting[one].size() == 1; }));
    model.setPath(host.folder("two"));
    ASSERT_TRUE(testsupport::runUntil([&] { return host.calls->waiting[two].size() == 1; }));
    // The newer load answers first, and the older one only once the newer diff is on screen.
    host.release(two);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.form() == DiffBlockModel::Form::Diff; }));
    host.release(one);
    // Gives the old answer the turns of the event loop it needs to reach the model; checked any
    // sooner, the branch would be right even if the model took late answers.
    testsupport::drainEvents();
    EXPECT_EQ(model.header().value("branch").toString(), QStringLiteral("new"));

    // A new path keeps the diff on screen until its own comes.
    model.setPath(host.folder("one"));
    // One entry again, because the release above took the first load of this path out of the list.
    ASSERT_TRUE(testsupport::runUntil([&] { return host.calls->waiting[one].size() == 1; }));
    EXPECT_EQ(model.header().value("branch").toString(), QStringLiteral("new"));
    host.release(one);
    ASSERT_TRUE(
        testsupport::runUntil([&] { return model.header().value("branch").toString() == QStringLiteral("old"); }));
}

TEST(DiffBlockModel, NoLoaderAPathOutsideTheRootsAndANothingAnswerAreGone) {
    DiffHost host;
    // A folder that exists, so it is turned down for its place and not for being missing.
    QTemporaryDir elsewhere;
    // The climb leads from one through the root to the root's parent, a real folder outside.
    // Folder two lies inside but has no entry in the answers, so its load comes back with nothing.
    const struct {
        const char* name;
        bool withLoader;
        QString path;
    } cases[] = {{"no loader", false, host.folder("one")},
                 {"outside the roots", true, elsewhere.path()},
                 {"a missing folder", true, host.folder("gone")},
                 {"a climb out of the roots", true, host.folder("one") + QStringLiteral("/../../")},
                 {"the loader answers nothing", true, host.folder("two")}};
    for (const auto& gone : cases) {
        // A new model for each case, so that each starts in the Reading form and the wait means
        // something.
        DiffBlockModel model;
        model.setContext(host.context(gone.withLoader));
        model.setPath(gone.path);
        model.setShown(true);
        ASSERT_TRUE(testsupport::runUntil([&] { return model.form() != DiffBlockModel::Form::Reading; })) << gone.name;
        EXPECT_EQ(model.form(), DiffBlockModel::Form::Gone) << gone.name;
    }
    // One call for five cases: four end before the loader. The path arrives in canonical form
    // although the model was given the plain one.
    EXPECT_EQ(host.calls->paths, QStringList{QDir(host.folder("two")).canonicalPath()})
        << "the loader is called only for a folder inside the roots";
}

TEST(DiffBlockModel, AStillPictureDrawsThePreloadedDiffWithItsFirstFileOpenAndLoadsNothing) {
    DiffHost host;
    // The file with lines comes first here, because the still picture opens the first file.
    const WorktreeDiff preloaded = diffOf({fileOf("src/app/main.c", 2, 1), fileOf("README.md", 1, 0)});
    DiffBlockModel still;
    // Set before the model is shown, so that showing it does not start a load.
    still.setStaticRender(true);
    still.setContext(host.context(true, preloaded));
    still.setPath(host.folder("one"));
    still.setShown(true);
    testsupport::drainEvents();
    EXPECT_EQ(still.form(), DiffBlockModel::Form::Diff);
    // The lines are shown although no row counts as open: the still picture opens its first file
    // for drawing only.
    EXPECT_EQ(still.linesShown(), QStringList{"src/app/main.c"});
    EXPECT_TRUE(still.openPaths().isEmpty()) << "its chevron stays unturned";

    DiffBlockModel without;
    without.setStaticRender(true);
    // The loader is there but no preloaded diff, and a still picture does not turn to the loader
    // instead.
    without.setContext(host.context());
    without.setPath(host.folder("one"));
    without.setShown(true);
    testsupport::drainEvents();
    EXPECT_EQ(without.form(), DiffBlockModel::Form::Gone) << "a still picture never shows the reading row";
    EXPECT_TRUE(host.calls->paths.isEmpty());
}

// The changed paths of a numstat listing, a rename under its new name.
QString renamedTo(QString path) {
    const qsizetype open = path.indexOf(u'{');
    if (open >= 0) {
        const qsizetype close = path.indexOf(u'}', open);
        const QString inner = path.mid(open + 1, close - open - 1);
        path = path.left(open) + inner.section(QStringLiteral(" => "), 1) + path.mid(close + 1);
        // An empty new part leaves two slashes: src/{old => }/a.txt becomes src//a.txt and then
        // src/a.txt.
        return path.replace(QStringLiteral("//"), QStringLiteral("/"));
    }
    // Without braces the whole path changed, so what follows the arrow is the new path; a path
    // with no arrow is returned as it is.
    return path.contains(QStringLiteral(" => ")) ? path.section(QStringLiteral(" => "), 1) : path;
}

// A test host's diff loader of a real worktree: only through the hardened
// git runner, off the user-interface thread, turned into the reader's JSON
// and decoded by the landed reader.
QCoro::Task<std::optional<WorktreeDiff>> readWorktree(QString folder, QString home, QString base) {
    // Folder, home and base are copied into the worker's function, because it runs on another
    // thread while this coroutine is suspended.
    QFuture<std::optional<WorktreeDiff>> reading =
        QtConcurrent::run([folder, home, base]() -> std::optional<WorktreeDiff> {
            const GitRunner git(folder, home);
            const auto patch = git.patchAgainst(base);
            const auto counts = git.countsAgainst(base);
            const auto uncommitted = git.uncommittedCount();
            // One failed command makes the whole answer nothing, which the model shows as Gone; a
            // diff is not put together from parts.
            if (!patch.ok() || !counts.ok() || !uncommitted.ok()) {
                return std::nullopt;
            }
            QJsonArray files;
            qint64 added = 0;
            qint64 deleted = 0;
            for (const QByteArray& line : counts.value().split('\n')) {
                const QList<QByteArray> fields = line.split('\t');
                // A line holds added, deleted and path, parted by tabs. The empty piece after the
                // last line break has one field and is passed over here.
                if (fields.size() != 3) {
                    continue;
                }
                // Git writes a dash for both counts of a binary file. The dash converts to 0, so
                // such a file adds nothing to the totals and is known by this mark alone.
                const bool binary = fields[0] == "-";
                added += fields[0].toLongLong();
                deleted += fields[1].toLongLong();
                files.append(QJsonObject{{"path", renamedTo(QString::fromUtf8(fields[2]))},
                                         {"added", fields[0].toLongLong()},
                                         {"deleted", fields[1].toLongLong()},
                                         {"binary", binary}});
            }
            // The branch is written in by hand and matches the one RealWorktree creates; the base
            // is the one the test asked for.
            const QJsonObject json{{"branch", "helvane/tidy"},
                                   {"base", base},
                                   {"files", files},
                                   {"added", added},
                                   {"deleted", deleted},
                                   {"patch", QString::fromUtf8(patch.value())},
                                   {"uncommitted", uncommitted.value() > 0}};
            return WorktreeDiff::decode(QJsonDocument(json).toJson());
        });
    // Waits for the worker without blocking the event loop, so the block stays responsive while
    // git runs.
    co_return co_await reading;
}

struct RealWorktree {
    // One commit on main, then a branch whose changes are staged but never committed. The diff
    // against main therefore shows them while the count of uncommitted edits is above zero.
    RealWorktree() {
        work.git({"init", "-b", "main"});
        work.write("notes.txt", "one\ntwo\nthree\n");
        work.write("old/name.txt", "moved\nas it is\n");
        work.write("gone.txt", "soon gone\n");
        work.git({"add", "-A"});
        work.git({"commit", "-m", "First"});
        work.git({"switch", "-c", "helvane/tidy"});
        // One line replaced and one appended: two added, one deleted, as the rows are expected to
        // say.
        work.write("notes.txt", "one\n2\nthree\nfour\n");
        work.write("added.md", "# Added\n");
        QFile::remove(QDir(work.folder()).filePath("gone.txt"));
        // Moved without a change of content, so that git reports a pure rename with no added or
        // deleted lines.
        work.git({"mv", "old", "new"});
        // The length is given because the bytes include zeros, at the first of which a plain C
        // string would end. A zero byte is also what makes git treat the file as binary.
        work.write("logo.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        // New files have to be staged, since git leaves untracked files out of a diff.
        work.git({"add", "-A"});
    }

    CanvasContext context(const QString& base) const {
        CanvasProvider provider;
        // Captures copies of home and base, so the loader does not refer to this struct.
        provider.worktreeDiff = [home = home, base](const QString& folder) { return readWorktree(folder, home, base); };
        return CanvasContext(provider, {}, {root.path()});
    }

    QTemporaryDir root;
    QString home = root.filePath("home");
    // Must stay last: it is built from root and home, and members are initialised in the order of
    // their declaration.
    GitRepository work{root.path(), root.filePath("tidy"), home};
};

QVariantMap rowNamed(const DiffBlockModel& model, const QString& path) {
    for (const QVariant& row : model.rows()) {
        if (row.toMap().value("path").toString() == path) {
            return row.toMap();
        }
    }
    // Records the failure and returns an empty map, so the test goes on and its checks on that row
    // see empty values.
    ADD_FAILURE() << "no row " << path.toStdString();
    return {};
}

TEST(DiffBlockFromGit, ARealWorktreesChangesAreItsRows) {
    RealWorktree worktree;
    DiffBlockModel model;
    model.setContext(worktree.context(QStringLiteral("main")));
    model.setPath(worktree.work.folder());
    model.setShown(true);
    ASSERT_TRUE(
        testsupport::runUntil([&] { return model.form() != DiffBlockModel::Form::Reading; }, testsupport::realWork));
    ASSERT_EQ(model.form(), DiffBlockModel::Form::Diff);
    EXPECT_EQ(model.header().value("branch").toString(), QStringLiteral("tidy"));
    // Changed, added, deleted, renamed and binary: the rename is one file under its new name, not
    // a deletion and an addition.
    EXPECT_EQ(model.header().value("files").toString(), QStringLiteral("5 files"));
    EXPECT_TRUE(model.header().value("uncommitted").toBool());

    const QVariantMap notes = rowNamed(model, QStringLiteral("notes.txt"));
    EXPECT_EQ(notes.value("added").toString(), QStringLiteral("+2"));
    EXPECT_EQ(notes.value("deleted").toString(), QStringLiteral("\u22121"));
    QStringList noteLines;
    for (const QVariant& line : notes.value("lines").toList()) {
        noteLines << line.toMap().value("prefix").toString() + line.toMap().value("text").toString();
    }
    // The hunk's head tells of 3 lines before and 4 after: three kept or deleted lines on the old
    // side, four kept or added ones on the new.
    EXPECT_EQ(noteLines, (QStringList{" @@ -1,3 +1,4 @@", " one", "\u2212two", "+2", " three", "+four"}));
    EXPECT_TRUE(rowNamed(model, QStringLiteral("added.md")).value("hasLines").toBool());
    EXPECT_EQ(rowNamed(model, QStringLiteral("gone.txt")).value("deleted").toString(), QStringLiteral("\u22121"));
    const QVariantMap renamed = rowNamed(model, QStringLiteral("new/name.txt"));
    EXPECT_EQ(renamed.value("folder").toString(), QStringLiteral("new"));
    // No changed line means no filled cell; the minimum of one cell is for files with changes
    // only.
    EXPECT_EQ(renamed.value("cells").toStringList(), (QStringList(5, "none"))) << "a pure rename changes no line";
    EXPECT_TRUE(rowNamed(model, QStringLiteral("logo.png")).value("binary").toBool());
}

TEST(DiffBlockFromGit, AHostileRepositoryRunsNothingAndARefusedBaseIsGone) {
    RealWorktree worktree;
    // Ties each file to a filter and a diff driver named evil, whose commands are set below;
    // without this line git would have no cause to look them up.
    worktree.work.write(".gitattributes", "* filter=evil diff=evil\n");
    const QString ran = worktree.root.filePath(QStringLiteral("ran"));
    for (const QString& setting : {QStringLiteral("filter.evil.clean"), QStringLiteral("diff.evil.textconv"),
                                   QStringLiteral("core.fsmonitor")}) {
        // Each command would leave a file of its own beside the worktree, named after its setting,
        // and then pass its input on, so a run would show by the file alone.
        worktree.work.git({"config", setting, "touch '" + ran + "-" + setting + "'; cat"});
    }
    DiffBlockModel model;
    model.setContext(worktree.context(QStringLiteral("main")));
    model.setPath(worktree.work.folder());
    model.setShown(true);
    ASSERT_TRUE(
        testsupport::runUntil([&] { return model.form() != DiffBlockModel::Form::Reading; }, testsupport::realWork));
    // The diff still has to arrive: were git not run at all, the absence of those files would
    // prove nothing.
    EXPECT_EQ(model.form(), DiffBlockModel::Form::Diff);

    const QString written = worktree.root.filePath(QStringLiteral("written-by-git"));
    DiffBlockModel refused;
    // As an argument of git diff this text would be an option that writes the output to a file,
    // not the name of a base.
    refused.setContext(worktree.context("--output=" + written));
    refused.setPath(worktree.work.folder());
    refused.setShown(true);
    ASSERT_TRUE(
        testsupport::runUntil([&] { return refused.form() != DiffBlockModel::Form::Reading; }, testsupport::realWork));
    EXPECT_EQ(refused.form(), DiffBlockModel::Form::Gone);
    // Gone alone would not tell whether git had already run with that option; the absent file
    // does.
    EXPECT_FALSE(QFile::exists(written));
    // Checked after both loads, so it covers the refused one as well.
    EXPECT_EQ(QDir(worktree.root.path()).entryList({QStringLiteral("ran-*")}, QDir::Files), QStringList());
}

struct DiffScene {
    DiffScene(const CanvasContext& context, const QString& path, OffscreenWindow::Look look)
        : context(context),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "DiffBlock { objectName: \"diff\"; x: 16; y: 16; width: 448;"
                                  " context: canvasContext; path: canvasPath }"),
                480, 520, look, [&](QQmlContext& qmlContext) {
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(this->context));
                    qmlContext.setContextProperty(QStringLiteral("canvasPath"), path);
                }) {}

    QQuickItem* block() const { return blockscene::sceneItem(scene, "diff"); }

    // Declared before the scene and thus initialised first, because the scene's set-up function
    // reads this copy and not the constructor's argument.
    CanvasContext context;
    OffscreenWindow scene;
};

class DiffRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(DiffRender, TheDiffDrawsWithoutAWarningAndItsRowsOpen) {
    DiffHost host;
    // The order matters below: the first file has the lines that are opened, and the last has the
    // path too long for its row.
    WorktreeDiff diff =
        diffOf({fileOf("src/app/main.c", 2, 1), fileOf("README.md", 1, 0), fileOf("assets/logo.png", 0, 0, true),
                fileOf("a/very/deep/folder/that/cannot/fit/in/the/row/at/all/file.txt", 40, 12)});
    diff.uncommitted = true;
    diff.truncated = true;
    host.calls->answers[QDir(host.folder("one")).canonicalPath()] = diff;
    // Holds both the loader and the preloaded diff, so the same context serves the live looks and
    // the still ones.
    CanvasContext context = host.context(true, diff);
    DiffScene view(context, host.folder("one"), {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* block = view.block();
    ASSERT_TRUE(
        testsupport::runUntil([&] { return blockscene::allNamed(block, QStringLiteral("diffRow")).size() == 4; }));
    view.scene.grab();
    // A live look calls the loader once, even with a preloaded diff at hand; a still one does not
    // call it.
    EXPECT_EQ(host.calls->paths.size(), GetParam().isStatic ? 0 : 1);
    const QList<QQuickItem*> lines = blockscene::allNamed(block, QStringLiteral("diffLine"));
    if (GetParam().isStatic) {
        EXPECT_EQ(lines.size(), 5) << "the first file's lines";
    } else {
        EXPECT_TRUE(lines.isEmpty());
        // The first button belongs to src/app/main.c, the one file with lines in the patch.
        blockscene::click(blockscene::allNamed(block, QStringLiteral("diffFileButton"))[0]);
        ASSERT_TRUE(
            testsupport::runUntil([&] { return blockscene::allNamed(block, QStringLiteral("diffLine")).size() == 5; }));
    }
    const QList<QQuickItem*> texts = blockscene::allNamed(block, QStringLiteral("diffLineText"));
    EXPECT_GT(texts[4]->height(), 0) << "an empty line keeps its height";
    EXPECT_EQ(texts[4]->height(), texts[1]->height());
    const QList<QQuickItem*> dividers = blockscene::allNamed(block, QStringLiteral("diffDivider"));
    ASSERT_EQ(dividers.size(), 4);
    // The last row has a divider too, hidden rather than left out, which is why four are found.
    EXPECT_FALSE(dividers[3]->isVisible());
    EXPECT_TRUE(blockscene::itemUnder(block, QStringLiteral("diffUncommitted"))->isVisible());
    EXPECT_TRUE(blockscene::itemUnder(block, QStringLiteral("diffTruncated"))->isVisible());
    EXPECT_FALSE(blockscene::itemUnder(block, QStringLiteral("diffNoChanges"))->isVisible());
    EXPECT_TRUE(blockscene::allNamed(block, QStringLiteral("diffFileFolder"))[3]->property("truncated").toBool())
        << "a long folder is cut at its head";
    // The window is 520 high and the block starts at 16, so 504 is the most that fits without
    // being cut off in the picture.
    EXPECT_LE(block->implicitHeight(), 504);
    const QImage image = view.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("diff-%1").arg(QString::fromLatin1(GetParam().name)))));
}

INSTANTIATE_TEST_SUITE_P(Looks, DiffRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
