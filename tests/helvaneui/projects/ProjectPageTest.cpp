// One project's page: its body in each of the four cases through a table
// of details, the header, the folder link and its error, the customise
// chips written through the blocks binding, the standard blocks, the
// people, and the parts made afresh for another project.

#include "ProjectPageFixtures.h"

#include "HelvaneUI/foundation/ControlLooks.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/projects/ProjectPageModel.h"
#include "HelvaneUI/projects/ProjectsRouteModel.h"
#include "HelvaneUI/shell/ShellState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace fixtures = projectpagefixtures;
using Body = ProjectPageModel::Body;

namespace {

// An entry for the project the fixtures open; the custom body needs such data to be chosen.
ShellData someShellData() {
    ShellData data;
    data.projects = {ShellProject{u"atlas"_s, u"Atlas"_s, {}, {}, {}}};
    return data;
}

// Turns blocks into their raw names, in the order given, so that a failed comparison prints words.
QStringList blockNames(const QList<ProjectBlock>& blocks) {
    QStringList names;
    for (const ProjectBlock block : blocks) {
        names.append(projectblock::rawValue(block));
    }
    return names;
}

}  // namespace

TEST(ProjectPage, TheDetailChoosesOneOfFourBodies) {
    struct Case {
        const char* what;
        ProjectDetail detail;
        bool shellData;
        Body body;
    };
    // Takes away one condition at a time. The canvas wants both an insight and the shell's data;
    // lacking the insight, the folder decides between reading and reduced, canvas or not.
    ProjectDetail customWithoutInsight = fixtures::customCase();
    customWithoutInsight.insight.reset();
    ProjectDetail customWithoutInsightOrFolder = customWithoutInsight;
    customWithoutInsightOrFolder.localPath.reset();
    const Case cases[] = {
        {"a canvas, an insight and the shell's data", fixtures::customCase(), true, Body::Custom},
        {"a canvas without the shell's data", fixtures::customCase(), false, Body::Standard},
        {"a canvas without an insight", customWithoutInsight, true, Body::Reading},
        {"a canvas without an insight or a folder", customWithoutInsightOrFolder, true, Body::Reduced},
        {"an insight", fixtures::standardCase(), false, Body::Standard},
        {"a folder being read", fixtures::readingCase(), true, Body::Reading},
        {"neither", fixtures::reducedCase(), true, Body::Reduced},
        {"nothing at all", fixtures::bare(), false, Body::Reduced},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ProjectPageModel::bodyOf(each.detail, each.shellData), each.body) << each.what;
    }
}

TEST(ProjectPage, EachBodyShowsOnlyItsParts) {
    struct Case {
        const char* what;
        ProjectDetail detail;
        QVariantMap shows;
        bool people;
        QStringList blocks;
    };
    // The whole map is compared with page.shows(), so its keys must match too: a key added there
    // has to be added here, or each row fails.
    const auto shows = [](bool network, bool thread, bool notes, bool sharing, bool readingFiles) {
        return QVariantMap{{u"network"_s, network},
                           {u"thread"_s, thread},
                           {u"notes"_s, notes},
                           {u"sharing"_s, sharing},
                           {u"readingFiles"_s, readingFiles}};
    };
    // A network or a thread counts as present once it is set, even an empty one, so default values
    // do. The fixtures set neither.
    const auto withParts = [](ProjectDetail detail) {
        detail.network = AgentNetwork{};
        detail.masters = MastersThread{};
        return detail;
    };
    // The reading flag without a folder: the body stays reduced and shows its readingFiles note in
    // place of switching to the reading page.
    ProjectDetail reducedReading = withParts(fixtures::reducedCase());
    reducedReading.loadingFiles = true;
    // In the order the page shows them, since the lists are compared in order. All seven blocks
    // are chosen below, yet plans and log have no card here.
    const QStringList reducedBlocks{u"work"_s, u"files"_s, u"git"_s, u"connections"_s, u"results"_s};
    // The custom page keeps just the thread and the reading page none of these parts, though both
    // details carry a network, notes and sharing. The bare project has no parts to show but still
    // gets the five cards.
    const Case cases[] = {
        {"custom", withParts(fixtures::customCase()), shows(false, true, false, false, false), false, {}},
        {"standard",
         withParts(fixtures::standardCase()),
         shows(true, true, true, true, false),
         true,
         {u"connections"_s, u"results"_s}},
        {"reading", withParts(fixtures::readingCase()), shows(false, false, false, false, false), false, {}},
        {"reduced", reducedReading, shows(true, true, true, true, true), true, reducedBlocks},
        {"bare", fixtures::bare(), shows(false, false, false, false, false), false, reducedBlocks},
    };
    for (const Case& each : cases) {
        ProjectPageModel page;
        ProjectsRouteActions actions;
        // Offered in each row, so that where sharing is missing it's the body or the detail that
        // leaves it out and not the lack of a callback.
        actions.setSharing = [](const QString&, const ProjectSharing&) {};
        page.setActions(actions);
        page.setShellData(someShellData());
        page.setBlocks(fixtures::everyBlock());
        page.setDetail(each.detail);
        EXPECT_EQ(page.shows(), each.shows) << each.what;
        EXPECT_EQ(page.people().value(u"shown"_s).toBool(), each.people) << each.what;
        EXPECT_EQ(page.standardBlocks(), each.blocks) << each.what;
    }
    // Without `setSharing` the sharing settings are left out.
    ProjectPageModel page;
    page.setDetail(fixtures::standardCase());
    EXPECT_FALSE(page.shows().value(u"sharing"_s).toBool());
    EXPECT_EQ(blockNames(ProjectPageModel::cardBlocks(Body::Reduced, {ProjectBlock::plans, ProjectBlock::log})),
              QStringList())
        << "plans and log have no effect on the reduced page";
    // The standard page has cards for connections and results alone; work belongs to the reduced
    // one.
    EXPECT_EQ(blockNames(ProjectPageModel::cardBlocks(Body::Standard, {ProjectBlock::work})), QStringList());
}

TEST(ProjectPage, TheHeaderReadsTheDetailAndTheActions) {
    ProjectPageModel page;
    ProjectDetail detail = fixtures::standardCase();
    // Written in capitals to show that the header puts the role into its display form, here
    // "Owner".
    detail.role = u"OWNER"_s;
    page.setDetail(detail);
    QVariantMap header = page.header();
    EXPECT_EQ(header.value(u"name"_s).toString(), u"Atlas");
    EXPECT_EQ(header.value(u"badge"_s).toString(), u"iOS app");
    EXPECT_EQ(header.value(u"role"_s).toString(), u"Owner");
    EXPECT_EQ(header.value(u"folderLabel"_s).toString(), u"Reveal") << "without browseFiles";
    EXPECT_EQ(header.value(u"customizeLabel"_s).toString(), u"Customize view");
    EXPECT_FALSE(header.value(u"editable"_s).toBool());
    EXPECT_FALSE(header.value(u"icon"_s).isValid()) << "no entry of the project in the list";

    QStringList revealed;
    QStringList browsed;
    ProjectsRouteActions actions;
    actions.reveal = [&revealed](const QString& path) { revealed.append(path); };
    page.setActions(actions);
    page.openFolder();
    EXPECT_EQ(revealed, QStringList{u"/home/me/code/atlas"_s}) << "the local path, not the id";
    // The set still has `reveal`; with browseFiles beside it the label and the click both go over
    // to browsing.
    actions.browseFiles = [&browsed](const QString& folder) { browsed.append(folder); };
    actions.editIcon = [](const QString&) {};
    page.setActions(actions);
    EXPECT_EQ(page.header().value(u"folderLabel"_s).toString(), u"Browse files");
    EXPECT_TRUE(page.header().value(u"editable"_s).toBool());
    page.openFolder();
    EXPECT_EQ(browsed, QStringList{u"/home/me/code/atlas"_s});

    // The icon is looked up by id: the entry in front belongs to another project and is passed
    // over, and of the two with the right id the first one counts.
    page.setProjects({ShellProject{u"other"_s, u"Other"_s, {}, {}, ProjectIconRef{u"/o.png"_s, false, false}},
                      ShellProject{u"atlas"_s, u"Atlas"_s, {}, {}, ProjectIconRef{u"/first.png"_s, true, false}},
                      ShellProject{u"atlas"_s, u"Atlas"_s, {}, {}, ProjectIconRef{u"/second.png"_s, true, false}}});
    EXPECT_EQ(page.header().value(u"icon"_s).toMap().value(u"path"_s).toString(), u"/first.png");

    // The actions are still in place, so an empty folder label comes from the missing folder and
    // not from a missing callback.
    ProjectDetail bare = fixtures::bare();
    page.setDetail(bare);
    header = page.header();
    EXPECT_EQ(header.value(u"badge"_s).toString(), QString());
    EXPECT_EQ(header.value(u"role"_s).toString(), QString());
    EXPECT_EQ(header.value(u"folderLabel"_s).toString(), QString());
    EXPECT_FALSE(page.folderLink().value(u"shown"_s).toBool());
    EXPECT_FALSE(page.hasInvite());
}

TEST(ProjectPage, OnlyMembersWhoMayLinkGetTheFolderRow) {
    struct Case {
        std::optional<QString> role;
        bool alias;
        bool attach;
        bool shown;
    };
    // The row needs three things at once: a role of exactly owner, admin or member, no alias yet,
    // and the callback. No case is folded here, so "Owner" is refused, unlike in the header, which
    // takes a role in capitals.
    const Case cases[] = {
        {u"owner"_s, false, true, true},  {u"admin"_s, false, true, true},    {u"member"_s, false, true, true},
        {u"Owner"_s, false, true, false}, {u"viewer"_s, false, true, false},  {std::nullopt, false, true, false},
        {u"member"_s, true, true, false}, {u"member"_s, false, false, false},
    };
    for (const Case& each : cases) {
        ProjectDetail detail = fixtures::reducedCase();
        detail.role = each.role;
        if (each.alias) {
            detail.pathAlias = u"~/code/atlas"_s;
        }
        ProjectsRouteActions actions;
        if (each.attach) {
            actions.attachFolder = [](const QString&) { return platform::Outcome<>(); };
        }
        EXPECT_EQ(ProjectPageModel::linksFolder(detail, actions), each.shown)
            << each.role.value_or(u"-"_s).toStdString();
    }
}

TEST(ProjectPage, AFailedFolderLinkShowsWhyUntilTheNextTry) {
    ProjectsRouteModel route;
    ProjectPageModel& page = *route.projectPage();
    QStringList attempts;
    bool fails = true;
    ProjectsRouteActions actions;
    // Notes the project and the error as it stands in the middle of the call. An empty text after
    // the colon therefore proves that the old error went before the callback ran, not after it.
    actions.attachFolder = [&](const QString& id) -> platform::Outcome<> {
        attempts.append(id + u":"_s + page.folderLink().value(u"issue"_s).toString());
        // `fails` is captured by reference, so changing it below is enough to let the next try
        // succeed.
        return fails ? platform::Outcome<>(platform::fail(u"The folder is not readable."_s)) : platform::Outcome<>();
    };
    route.setActions(actions);
    route.setDetail(fixtures::reducedCase());
    EXPECT_TRUE(page.folderLink().value(u"shown"_s).toBool());
    EXPECT_EQ(page.folderLink().value(u"sentence"_s).toString(),
              u"Link a folder on this computer to this shared project.");
    page.linkFolder();
    EXPECT_EQ(page.folderLink().value(u"issue"_s).toString(), u"The folder is not readable.");
    // The error stays while another project shows.
    ProjectDetail other = fixtures::reducedCase();
    other.id = u"beacon"_s;
    route.setDetail(other);
    EXPECT_EQ(page.folderLink().value(u"issue"_s).toString(), u"The folder is not readable.");
    // The second try starts with the error of the first still showing, and yet its entry is
    // "beacon:" with nothing behind it.
    fails = false;
    page.linkFolder();
    EXPECT_EQ(attempts, (QStringList{u"atlas:"_s, u"beacon:"_s})) << "cleared before each call";
    EXPECT_EQ(page.folderLink().value(u"issue"_s).toString(), QString()) << "a success leaves no error";
}

TEST(ProjectPage, ChipsWriteTheBlocksThroughTheBinding) {
    ProjectsRouteModel route;
    ProjectPageModel& page = *route.projectPage();
    QList<QSet<ProjectBlock>> written;
    // Gets the whole new set on each change, not the block that changed, so the last entry can be
    // held against the defaults.
    route.setBlocksWriter([&written](const QSet<ProjectBlock>& blocks) { written.append(blocks); });
    route.setDetail(fixtures::standardCase());
    EXPECT_EQ(page.blocks(), ShellState::defaultBlocks());
    EXPECT_FALSE(page.customizing());
    page.toggleCustomizing();
    EXPECT_TRUE(page.customizing());
    EXPECT_EQ(page.header().value(u"customizeLabel"_s).toString(), u"Done");
    // The places matter below: Connections is the sixth title, which is why its chip is read with
    // at(5).
    QStringList titles;
    for (const QVariant& chip : page.chips()) {
        titles.append(chip.toMap().value(u"title"_s).toString());
    }
    EXPECT_EQ(titles, (QStringList{u"Now"_s, u"Files"_s, u"Repository"_s, u"Plans"_s, u"Log"_s, u"Connections"_s,
                                   u"Results"_s}));
    // Not among the defaults, so the chip offers a plus until the block is chosen.
    EXPECT_FALSE(page.chips().at(5).toMap().value(u"chosen"_s).toBool());
    EXPECT_EQ(page.chips().at(5).toMap().value(u"symbol"_s).toString(), symbolName("plus"));
    page.toggleBlock(u"connections"_s);
    EXPECT_TRUE(page.chips().at(5).toMap().value(u"chosen"_s).toBool());
    // A chosen block's chip shows the menus' own checkmark.
    EXPECT_EQ(page.chips().at(5).toMap().value(u"symbol"_s).toString(), ControlLooks::checkmark());
    EXPECT_EQ(ControlLooks::shownSymbol(QString(), true, true), ControlLooks::checkmark());
    // Results isn't a default block either, and the other chosen blocks have no card on the
    // standard page, so connections stands alone.
    EXPECT_EQ(page.standardBlocks(), QStringList{u"connections"_s});
    page.toggleBlock(u"connections"_s);
    // Raw names are matched with their case, so the capital makes this no block; the toggle before
    // it is the second and last write.
    page.toggleBlock(u"Connections"_s);
    ASSERT_EQ(written.size(), 2) << "a name that is no block writes nothing";
    EXPECT_EQ(written.last(), ShellState::defaultBlocks()) << "twice restores the set";
    // The row stays open for another project; "Done" closes it.
    ProjectDetail other = fixtures::standardCase();
    other.id = u"beacon"_s;
    route.setDetail(other);
    EXPECT_TRUE(page.customizing());
    page.toggleCustomizing();
    EXPECT_EQ(page.header().value(u"customizeLabel"_s).toString(), u"Customize view");
}

TEST(ProjectPage, TheStandardBlocksReadTheDetail) {
    const ProjectsRouteActions none;
    ProjectDetail detail = fixtures::full();
    // Without the remote the line leaves its part out together with the separator; the full line
    // further down has it between branch and changes.
    detail.remoteHost.reset();
    const auto git = [&none](const ProjectDetail& each) {
        return ProjectPageModel::blockLook(ProjectBlock::git, each, none).value(u"line"_s).toString();
    };
    EXPECT_EQ(git(detail), u"Branch main · 3 uncommitted changes (left untouched)");
    detail.changedFiles = 1;
    EXPECT_EQ(git(detail), u"Branch main · 1 uncommitted changes (left untouched)");
    ProjectDetail clean = fixtures::bare();
    // The count makes the difference: 0, or a negative one, means a repository with nothing
    // changed, while a project with no count, branch or remote is taken for no repository at all.
    clean.changedFiles = 0;
    EXPECT_EQ(git(clean), u"Working tree clean");
    clean.changedFiles = -2;
    EXPECT_EQ(git(clean), u"Working tree clean");
    EXPECT_EQ(git(fixtures::bare()), u"Not a Git repository");
    ProjectDetail everything = fixtures::full();
    EXPECT_EQ(git(everything), u"Branch main · Remote github.com · 3 uncommitted changes (left untouched)");

    ProjectsRouteActions inspects;
    inspects.inspectRepository = [](const QString&) {};
    ProjectDetail loading = fixtures::full();
    // While the folder is read the Git line gives way to a waiting text, though branch and count
    // are known. The button stays, as it hangs on the folder and the callback.
    loading.loadingFiles = true;
    const QVariantMap checking = ProjectPageModel::blockLook(ProjectBlock::git, loading, inspects);
    EXPECT_EQ(checking.value(u"line"_s).toString(), u"Checking Git…");
    EXPECT_EQ(checking.value(u"statusLabel"_s).toString(), u"Repository status") << "also while reading";
    EXPECT_EQ(ProjectPageModel::blockLook(ProjectBlock::files, loading, none).value(u"form"_s).toString(), u"reading");
    EXPECT_EQ(ProjectPageModel::blockLook(ProjectBlock::files, loading, none).value(u"note"_s).toString(),
              u"Reading local folder…");
    EXPECT_EQ(ProjectPageModel::blockLook(ProjectBlock::git, fixtures::full(), none).value(u"statusLabel"_s).toString(),
              QString());
    EXPECT_EQ(
        ProjectPageModel::blockLook(ProjectBlock::git, fixtures::bare(), inspects).value(u"statusLabel"_s).toString(),
        QString())
        << "no folder, no button";

    ProjectDetail many = fixtures::full();
    many.files.clear();
    // Twenty files for a card that stops at fourteen tiles, so the last six are left out.
    for (int index = 0; index < 20; ++index) {
        many.files.append(FileItem{u"/f/%1"_s.arg(index), u"%1.txt"_s.arg(index), false, {}});
    }
    EXPECT_EQ(ProjectPageModel::blockLook(ProjectBlock::files, many, none).value(u"tiles"_s).toList().size(), 14);
    // A linked folder with nothing in it and no folder at all are told apart by their notes.
    ProjectDetail emptyFolder = fixtures::full();
    emptyFolder.files.clear();
    EXPECT_EQ(ProjectPageModel::blockLook(ProjectBlock::files, emptyFolder, none).value(u"note"_s).toString(),
              u"No visible files.");
    EXPECT_EQ(ProjectPageModel::blockLook(ProjectBlock::files, fixtures::bare(), none).value(u"note"_s).toString(),
              u"This computer has no folder linked to this project.");

    const QVariantMap work = ProjectPageModel::blockLook(ProjectBlock::work, fixtures::full(), none);
    EXPECT_FALSE(work.value(u"empty"_s).toBool());
    EXPECT_EQ(work.value(u"rows"_s).toList().size(), 2);
    EXPECT_FALSE(work.value(u"rows"_s).toList().at(1).toMap().value(u"running"_s).toBool());
    const QVariantMap idle = ProjectPageModel::blockLook(ProjectBlock::work, fixtures::bare(), none);
    EXPECT_TRUE(idle.value(u"empty"_s).toBool());
    EXPECT_EQ(idle.value(u"note"_s).toString(), u"No work running.");

    // Rows are kept by place and not by name; keyed by name, the two GitHub entries would fold
    // into one and the failed one could be lost.
    ProjectDetail twins = fixtures::bare();
    twins.connections = {{u"GitHub"_s, u"a"_s, true}, {u"GitHub"_s, u"b"_s, false}};
    const QVariantMap connections = ProjectPageModel::blockLook(ProjectBlock::connections, twins, none);
    EXPECT_EQ(connections.value(u"rows"_s).toList().size(), 2) << "two rows of one name";
    EXPECT_FALSE(connections.value(u"rows"_s).toList().at(1).toMap().value(u"ok"_s).toBool());
    EXPECT_EQ(
        ProjectPageModel::blockLook(ProjectBlock::connections, fixtures::bare(), none).value(u"note"_s).toString(),
        u"No connections verified for this project yet.");
    EXPECT_EQ(ProjectPageModel::blockLook(ProjectBlock::results, fixtures::full(), none).value(u"note"_s).toString(),
              u"Results from this project's tasks appear here.");
    const QVariantMap plans = ProjectPageModel::blockLook(ProjectBlock::plans, fixtures::full(), none);
    // Compared as a whole map, so any further key for plans would fail here.
    EXPECT_EQ(plans, (QVariantMap{{u"title"_s, u"Plans"_s}})) << "a heading alone";
}

TEST(ProjectPage, FileTilesRevealFoldersAndPreviewFiles) {
    QStringList revealed;
    QStringList looked;
    QStringList asked;
    QStringList inspected;
    ProjectsRouteActions actions;
    actions.reveal = [&revealed](const QString& path) { revealed.append(path); };
    actions.quickLook = [&looked](const QString& path) { looked.append(path); };
    actions.ask = [&asked](const QString& id) { asked.append(id); };
    actions.inspectRepository = [&inspected](const QString& id) { inspected.append(id); };
    ProjectPageModel page;
    page.setActions(actions);
    page.setDetail(fixtures::full());
    // The index goes into the detail's files: 0 is the Sources folder and is revealed, 1 is
    // README.md and is previewed. 2 lies past the end and must do nothing, which the one-entry
    // lists below prove.
    page.openFile(0);
    page.openFile(1);
    page.openFile(2);
    // These two hand over the project's id, not its folder.
    page.ask();
    page.inspectRepository();
    EXPECT_EQ(revealed, QStringList{u"/home/me/code/atlas/Sources"_s});
    EXPECT_EQ(looked, QStringList{u"/home/me/code/atlas/README.md"_s});
    EXPECT_EQ(asked, QStringList{u"atlas"_s});
    EXPECT_EQ(inspected, QStringList{u"atlas"_s});
}

TEST(ProjectPage, PeopleAreListedWithTheirRoles) {
    ProjectPageModel page;
    ProjectDetail detail = fixtures::standardCase();
    // One row for each rule: a lower-case role gets a capital, an empty name becomes "Project
    // member", capitals are folded, and a role of two words gets a capital on each.
    detail.members = QList<AccountProjectMember>{
        {u"u1"_s, u"Dana"_s, u"viewer"_s}, {u"u2"_s, QString(), u"OWNER"_s}, {u"u3"_s, u"Lee"_s, u"billing admin"_s}};
    page.setDetail(detail);
    QStringList rows;
    for (const QVariant& row : page.people().value(u"rows"_s).toList()) {
        rows.append(row.toMap().value(u"name"_s).toString() + u"|"_s + row.toMap().value(u"role"_s).toString());
    }
    EXPECT_EQ(rows, (QStringList{u"Dana|Viewer"_s, u"Project member|Owner"_s, u"Lee|Billing Admin"_s}));
    EXPECT_EQ(page.people().value(u"form"_s).toString(), u"rows");
    // An empty list isn't the same as no list. Set but empty, the people are known to be none and
    // the form stays "rows"; reset, it is "unavailable" or "loading" as the flag says.
    detail.members = QList<AccountProjectMember>{};
    page.setDetail(detail);
    EXPECT_EQ(page.people().value(u"form"_s).toString(), u"rows");
    EXPECT_TRUE(page.people().value(u"rows"_s).toList().isEmpty()) << "the heading and no rows";
    detail.members.reset();
    detail.teamUnavailable = true;
    page.setDetail(detail);
    EXPECT_EQ(page.people().value(u"form"_s).toString(), u"unavailable");
    EXPECT_EQ(page.people().value(u"unavailable"_s).toString(), u"People are temporarily unavailable.");
    detail.teamUnavailable = false;
    page.setDetail(detail);
    EXPECT_EQ(page.people().value(u"form"_s).toString(), u"loading");
    EXPECT_EQ(page.people().value(u"loading"_s).toString(), u"Loading people");
}

TEST(ProjectPage, TheInviteControlNeedsBothTheRightAndTheCallback) {
    ProjectPageModel page;
    ProjectDetail detail = fixtures::standardCase();
    page.setDetail(detail);
    EXPECT_FALSE(page.hasInvite()) << "canInvite without invite";
    ProjectsRouteActions actions;
    actions.invite = [](QString, QString) -> QCoro::Task<platform::Result<ProjectInvitation>> {
        co_return ProjectInvitation{};
    };
    page.setActions(actions);
    EXPECT_TRUE(page.hasInvite());
    // The callback stays in place, so it's the lost right alone that takes the control away.
    detail.canInvite = false;
    page.setDetail(detail);
    EXPECT_FALSE(page.hasInvite());
}

TEST(ProjectPage, AnotherProjectGetsFreshPartsAndTheSameOneKeepsThem) {
    ProjectPageModel page;
    page.setDetail(fixtures::standardCase());
    // Built after the first detail is set, so the parts made for that one aren't counted.
    QSignalSpy parts(&page, &ProjectPageModel::partsChanged);
    // Kept to compare the address: the same project must keep the very same model, with its
    // unfolded state. After the change to "beacon" the control is read anew through page.invite(),
    // since this pointer belongs to the former project.
    ProjectInviteControlModel* invite = page.invite();
    page.invite()->toggle();
    ProjectDetail changed = fixtures::standardCase();
    // A new name with the same id is still the same project.
    changed.name = u"Atlas 2"_s;
    page.setDetail(changed);
    EXPECT_EQ(page.invite(), invite);
    EXPECT_TRUE(page.invite()->expanded());
    EXPECT_EQ(parts.count(), 0);
    changed.id = u"beacon"_s;
    page.setDetail(changed);
    EXPECT_EQ(parts.count(), 1);
    EXPECT_FALSE(page.invite()->expanded()) << "the invite control starts afresh";
}

TEST(ProjectPage, TheThreadSpeaksThroughTheActionsItHas) {
    QStringList told;
    ProjectsRouteActions actions;
    actions.tellAI = [&told](const QString& id, const QString& text) { told.append(id + u":"_s + text); };
    ProjectPageModel page;
    page.setActions(actions);
    ProjectDetail detail = fixtures::standardCase();
    detail.masters = MastersThread{};
    page.setDetail(detail);
    EXPECT_TRUE(page.shows().value(u"thread"_s).toBool());
    EXPECT_EQ(page.thread()->sharingTitle(), QString()) << "the page never offers the sharing link";
    // Sent in place of the view. The page adds the project's id to the text and passes it to
    // tellAI; the draft has no callback to go to and must end quietly.
    emit page.thread()->tellRequested(u"Agree"_s);
    emit page.thread()->draftRequested(u"A draft"_s);
    EXPECT_EQ(told, QStringList{u"atlas:Agree"_s}) << "no draft callback, no draft";
}

TEST(ProjectPage, TheCanvasContextCarriesTheOpenProject) {
    ProjectPageModel page;
    // Given first, because the custom body and with it the page context depend on it.
    page.setShellData(someShellData());
    // Built after the shell data is set, so the count of two below is one for each of the two
    // details.
    QSignalSpy context(&page, &ProjectPageModel::contextChanged);
    const ProjectDetail first = fixtures::customCase();
    page.setDetail(first);
    ASSERT_EQ(page.body(), Body::Custom);
    ASSERT_TRUE(page.pageContext().present());
    EXPECT_EQ(page.pageContext().context().detail.id, u"atlas");
    EXPECT_EQ(page.pageContext().context().insight.kind, u"iOS app");
    EXPECT_EQ(page.customPage().title(), u"Atlas at a glance");
    // Taken before the change. The new detail has another name but the same canvas, so this value
    // has to compare equal while the context moves on to the new name.
    const CanvasViewValue before = page.customPage();
    ProjectDetail changed = first;
    changed.name = u"Atlas 2"_s;
    page.setDetail(changed);
    EXPECT_EQ(page.pageContext().context().detail.name, u"Atlas 2") << "the sections follow the host's data";
    EXPECT_TRUE(page.customPage() == before) << "the same canvas keeps its value";
    EXPECT_EQ(context.count(), 2);
    // No canvas in this detail, so the body turns to standard and the context is withdrawn.
    page.setDetail(fixtures::standardCase());
    EXPECT_FALSE(page.pageContext().present());
}
