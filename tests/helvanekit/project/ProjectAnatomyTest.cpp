// A project folder's groups, kind and plan titles, on real trees of files,
// folders and links written for each test.

#include "HelvaneKit/project/ProjectAnatomy.h"

#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Builds a small project tree on disk for each test and checks what ProjectAnatomy makes of it. A
// scan walks the tree within a budget of entries, sorts files into groups and collects plan
// documents; kind() then names the project from marker files and, when it is given the groups,
// from the share of media. Modification times are set by hand, because the order of recent files
// and plans depends on them. Group rules are tested on bare paths without any files. Each test
// starts from an empty tree, but within a test the files add up unless it removes them.
class ProjectTree : public testing::Test {
protected:
    // Writes a file under the tree, its modification time `minutes` after a
    // fixed moment.
    void write(const QString& relative, const QByteArray& bytes = "x\n", int minutes = 0) const {
        // Creates the parent folders, so a test can name a nested path directly.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        // The bytes must be written out before the time is set; a later write would move the
        // modification time to the present.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(moment(minutes), QFileDevice::FileModificationTime));
    }

    // UTC keeps the times independent of the computer's zone. moment(100), for example, is 10:40.
    static QDateTime moment(int minutes) {
        return QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC).addSecs(60 * minutes);
    }

    QString path(const QString& relative) const { return QDir(project()).filePath(relative); }
    QString project() const { return home.file(QStringLiteral("project")); }
    QUrl root() const { return QUrl::fromLocalFile(project()); }

    // The pointer leads into scan.groups, so it is valid only as long as that scan lives
    // unchanged. Null means that no file fell into the group.
    const ProjectAnatomy::Group* groupNamed(const ProjectAnatomy::Scan& scan, const QString& name) const {
        for (const ProjectAnatomy::Group& group : scan.groups) {
            if (group.name == name) {
                return &group;
            }
        }
        return nullptr;
    }

    // No value means that the file wasn't listed as a plan, while an empty string is a plan with
    // an empty title. Files from earlier calls stay in the tree, so the plan is found by its path.
    // All get the same time and a scan returns at most eight plans, so a test with more than eight
    // calls could miss its own file.
    std::optional<QString> titleOf(const QString& name, const QByteArray& bytes) {
        write(name, bytes);
        const ProjectAnatomy::Scan scan = ProjectAnatomy::scan(root(), 100);
        for (const ProjectAnatomy::PlanDoc& plan : scan.plans) {
            if (plan.path == path(name)) {
                return plan.title;
            }
        }
        return std::nullopt;
    }

    testsupport::TempHome home;
};

}  // namespace

TEST(ProjectAnatomyGroups, EveryPathFallsIntoItsGroup) {
    // Many paths fit several groups, and the rows fix which one wins. Button.test.tsx is in a
    // components folder but counts as a test, and docs/logo.png is an image, not a document. Depth
    // matters for some names: package.json is Config in the root but Data in packages/web, while a
    // Dockerfile is Config at any depth. Upper case in an ending and doubled slashes make no
    // difference. A row without a group stands for a file that is left out.
    const struct {
        const char* path;
        std::optional<const char*> group;
    } cases[] = {
        {".DS_Store", std::nullopt},
        {".env.local", "Config"},
        {"api/.env", "API & server"},
        {"src/components/Button.test.tsx", "Tests"},
        {"docs/logo.png", "Images & assets"},
        {"prompt.md", "Docs"},
        {"ROADMAP.md", "Plans & docs"},
        {"specs/api.md", "Plans & docs"},
        {"notes/x.swift", "Docs"},
        {"package.json", "Config"},
        {"packages/web/package.json", "Data"},
        {"config/app/settings.json", "Config"},
        {"deploy.sh", "Code"},
        {"scripts/deploy.sh", "Scripts & pipeline"},
        {"tailwind.config.js", "Styles"},
        {"a.xyz", std::nullopt},
        {"data/train.jsonl", "Data"},
        {"renders/shot.png", "Videos & renders"},
        {"clip.MOV", "Videos & renders"},
        {"voice.wav", "Audio"},
        {"app/dashboard/page.tsx", "Pages & screens"},
        {"src/pages/index.vue", "Pages & screens"},
        {"src/ui/Card.svelte", "Components"},
        {"server/routes/users.ts", "API & server"},
        {"prompts/system.j2", "Prompts"},
        {"schema.sql", "Data"},
        {"src/deep/nested/Dockerfile", "Config"},
        {"Makefile", "Config"},
        {"//src//main.rs", "Code"},
    };
    for (const auto& c : cases) {
        const auto found = ProjectAnatomy::group(QString::fromUtf8(c.path));
        // There is no group whose name could be compared, so the round ends here.
        if (!c.group) {
            EXPECT_FALSE(found) << c.path;
            continue;
        }
        ASSERT_TRUE(found) << c.path;
        EXPECT_EQ(found->name, QString::fromUtf8(*c.group)) << c.path;
    }
    EXPECT_EQ(ProjectAnatomy::group(u"README.md")->symbol, QStringLiteral("doc.text"));
    EXPECT_EQ(ProjectAnatomy::group(u"main.go")->symbol, QStringLiteral("chevron.left.forwardslash.chevron.right"));
}

TEST_F(ProjectTree, KindComesFromTheMarkerFiles) {
    // The order of the checks shows in the first row, where "next" wins over "react". Development
    // dependencies count too, as with vite. A key "next" under scripts is enough for Next.js, but
    // the value "nextjs" is not, so the word has to match whole. An Xcode project is recognised by
    // its folder.
    const struct {
        const char* file;
        QByteArray bytes;
        const char* kind;
    } cases[] = {
        {"package.json", R"({"dependencies": {"react": "18", "next": "14"}})", "Web app · Next.js"},
        {"package.json", R"({"dependencies": {"expo": "50"}})", "Mobile app · React Native"},
        {"package.json", R"({"devDependencies": {"vite": "5"}})", "Web app · React"},
        {"package.json", R"({"dependencies": {"nuxt": "3"}})", "Web app · Vue"},
        {"package.json", R"({"dependencies": {"fastify": "4"}})", "Node service"},
        {"package.json", R"({"name": "next-thing", "scripts": {"next": "x"}})", "Web app · Next.js"},
        {"package.json", R"({"name": "nextjs"})", "JavaScript project"},
        {"Package.swift", "// swift-tools-version:5.9\n", "Apple app · Swift"},
        {"Tool.xcodeproj/project.pbxproj", "{}", "Apple app · Swift"},
        {"go.mod", "module x\n", "Go service"},
        {"Cargo.toml", "[package]\n", "Rust"},
        {"manage.py", "", "Web app · Django"},
        {"pyproject.toml", "[project]\n", "Python"},
        {"notes.txt", "", "Folder"},
    };
    for (const auto& c : cases) {
        // Removes the marker of the round before, which could otherwise decide the kind of this
        // one; write() creates the folder again.
        QDir(project()).removeRecursively();
        write(QString::fromUtf8(c.file), c.bytes);
        EXPECT_EQ(ProjectAnatomy::kind(root()), QString::fromUtf8(c.kind)) << c.file << " " << c.bytes.constData();
    }
}

TEST_F(ProjectTree, APackageFileThatIsNotUtf8LeavesTheKindToTheOtherMarkers) {
    // The byte FC can't occur in UTF-8. The whole file is then ignored, although it names "next"
    // in plain ASCII, and go.mod decides.
    write("package.json", "{\"dependencies\": {\"next\": \"14\"}, \"author\": \"G\xFC\x6Eter\"}");
    write("go.mod", "module x\n");
    EXPECT_EQ(ProjectAnatomy::kind(root()), QStringLiteral("Go service"));
}

TEST_F(ProjectTree, APackageFileOverFourMebibytesIsNotRead) {
    // "next" stands at the very start, so reading only the first part of the file would still find
    // it. The padding alone is as long as the limit, and the text around it takes the file over.
    QByteArray huge = R"({"dependencies": {"next": "14"}, "padding": ")";
    huge.append(QByteArray(ProjectAnatomy::largestPackageFile, 'a'));
    huge.append("\"}");
    write("package.json", huge);
    write("Cargo.toml", "[package]\n");
    EXPECT_EQ(ProjectAnatomy::kind(root()), QStringLiteral("Rust"));
}

TEST_F(ProjectTree, APythonProjectBesideARendersFolderIsAContentPipeline) {
    write("requirements.txt", "numpy\n");
    // The folder is empty and has a capital R: its name alone is enough, in either case.
    QDir().mkpath(path("Renders"));
    EXPECT_EQ(ProjectAnatomy::kind(root()), QStringLiteral("Video / content · Python pipeline"));
}

TEST_F(ProjectTree, MediaAboveThirtyPercentMakesAFolderVideoContent) {
    // Three of ten files are pictures: exactly 30 % stays a folder.
    for (int i = 0; i < 7; ++i) {
        write(QStringLiteral("doc%1.md").arg(i));
    }
    for (int i = 0; i < 3; ++i) {
        write(QStringLiteral("shot%1.png").arg(i));
    }
    ProjectAnatomy::Scan scan = ProjectAnatomy::scan(root(), 100);
    EXPECT_EQ(scan.total, 10);
    EXPECT_EQ(ProjectAnatomy::kind(root(), scan.groups), QStringLiteral("Folder"));

    // Now 4 of 11 files are pictures, about 36 %. The groups passed to kind() are a snapshot, so
    // the tree has to be scanned again after each change.
    write("shot3.png");
    scan = ProjectAnatomy::scan(root(), 100);
    EXPECT_EQ(ProjectAnatomy::kind(root(), scan.groups), QStringLiteral("Video / content"));

    // The share is 4 of 12, about 33 %, still above the limit, so the Python marker only adds to
    // the media kind.
    write("setup.py", "");
    scan = ProjectAnatomy::scan(root(), 100);
    EXPECT_EQ(ProjectAnatomy::kind(root(), scan.groups), QStringLiteral("Video / content · Python pipeline"));
}

TEST_F(ProjectTree, AScanCountsGroupsFoldersAndTheNewestFiles) {
    // Part0 to Part12 get the minutes 0 to 12, so a higher number means a newer file.
    for (int i = 0; i < 13; ++i) {
        write(QStringLiteral("src/components/Part%1.tsx").arg(i), "x\n", i);
    }
    write("src/ui/Card.tsx", "x\n", 100);
    write("package.json", "{}", 5);
    write("README.md", "# Read me\n", 6);
    write("unknown.xyz");

    const ProjectAnatomy::Scan scan = ProjectAnatomy::scan(root(), 1000);
    // 13 parts, Card.tsx, package.json and README.md make 16. unknown.xyz belongs to no group and
    // isn't counted.
    EXPECT_EQ(scan.total, 16);
    ASSERT_EQ(scan.groups.size(), 3);
    // The largest group comes first. Docs and Config have one file each, and their order is not
    // alphabetical.
    EXPECT_EQ(scan.groups[0].name, QStringLiteral("Components"));
    EXPECT_EQ(scan.groups[1].name, QStringLiteral("Docs"));
    EXPECT_EQ(scan.groups[2].name, QStringLiteral("Config"));
    int sum = 0;
    for (const ProjectAnatomy::Group& group : scan.groups) {
        sum += group.count;
    }
    EXPECT_EQ(sum, scan.total);

    const ProjectAnatomy::Group& components = scan.groups[0];
    EXPECT_EQ(components.count, 14);
    // Folders are keyed by their path relative to the project, with "." for the root itself. The
    // main folder is the one with the most files, here 13 against 1.
    EXPECT_EQ(components.folders.at(QStringLiteral("src/components")), 13);
    EXPECT_EQ(components.folders.at(QStringLiteral("src/ui")), 1);
    EXPECT_EQ(components.mainFolder(), QStringLiteral("src/components"));
    EXPECT_EQ(scan.groups[2].folders.at(QStringLiteral(".")), 1);
    // Compacted to six when the thirteenth came, whatever the listing
    // order: the six newest are always there, newest first.
    ASSERT_GE(components.recent.size(), 6);
    // How many files beyond six remain depends on the order in which the folder was listed, so
    // only a range can be checked.
    ASSERT_LE(components.recent.size(), 12);
    EXPECT_EQ(components.recent[0].path, path("src/ui/Card.tsx"));
    EXPECT_EQ(components.recent[0].date, moment(100));
    // Card.tsx is at 0, so index 1 is Part12 and index 5 is Part8.
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(components.recent[i].path, path(QStringLiteral("src/components/Part%1.tsx").arg(13 - i)));
    }
    for (qsizetype i = 1; i < components.recent.size(); ++i) {
        EXPECT_GE(components.recent[i - 1].date, components.recent[i].date);
    }
    // The scanned group has a folder and a recent file, yet equals one without them and without a
    // symbol, so those fields take no part in the comparison.
    EXPECT_TRUE(scan.groups[1] == (ProjectAnatomy::Group{QStringLiteral("Docs"), QString(), 1, {}, {}}));
}

TEST_F(ProjectTree, NinePlansGiveTheEightNewest) {
    for (int i = 0; i < 9; ++i) {
        write(QStringLiteral("plans/step%1.md").arg(i), "# Step\n", i);
    }
    const ProjectAnatomy::Scan scan = ProjectAnatomy::scan(root(), 100);
    // step0, the oldest, is dropped. Index 0 holds step8 and index 7 holds step1.
    ASSERT_EQ(scan.plans.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(scan.plans[i], (ProjectAnatomy::PlanDoc{path(QStringLiteral("plans/step%1.md").arg(8 - i)),
                                                          QStringLiteral("Step"), moment(8 - i)}));
    }
}

TEST_F(ProjectTree, HiddenSkippedAndLinkedFoldersAreNotEntered) {
    write(".github/workflows/ci.yml");
    write(".vscode/settings.json");
    write("node_modules/react/index.js");
    write("Build/out.js");
    write(".env.production");
    write(".hidden.md");
    write("real/main.py");
    // Links to a folder and to a file: following either would count main.py a second time.
    ASSERT_TRUE(QFile::link(path("real"), path("linked")));
    ASSERT_TRUE(QFile::link(path("real/main.py"), path("linked.py")));

    const ProjectAnatomy::Scan scan = ProjectAnatomy::scan(root(), 1000);
    const ProjectAnatomy::Group* config = groupNamed(scan, QStringLiteral("Config"));
    ASSERT_TRUE(config);
    // The two are ci.yml and .env.production. .github is entered although its name starts with a
    // dot, while .vscode is not, and .hidden.md isn't counted either.
    EXPECT_EQ(config->count, 2);
    EXPECT_EQ(config->folders.count(QStringLiteral(".github/workflows")), 1u);
    EXPECT_EQ(config->folders.count(QStringLiteral(".")), 1u);
    const ProjectAnatomy::Group* code = groupNamed(scan, QStringLiteral("Code"));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->count, 1);
    EXPECT_EQ(code->recent[0].path, path("real/main.py"));
    EXPECT_EQ(scan.total, 3);
}

TEST_F(ProjectTree, TheBudgetCountsEveryListedEntry) {
    EXPECT_EQ(ProjectAnatomy::scan(root(), 0).total, 0);
    for (int i = 0; i < 5; ++i) {
        write(QStringLiteral("main%1.go").arg(i));
    }
    QDir().mkpath(path("sub"));
    write("sub/deep.go");
    ASSERT_TRUE(QFile::link(path("sub"), path("link")));

    const ProjectAnatomy::Scan none = ProjectAnatomy::scan(root(), 0);
    EXPECT_TRUE(none.groups.isEmpty());
    EXPECT_EQ(none.total, 0);
    EXPECT_TRUE(none.plans.isEmpty());

    // Seven entries in the root (five files, a folder, a link): a budget of
    // three stops in the middle of the listing.
    const ProjectAnatomy::Scan three = ProjectAnatomy::scan(root(), 3);
    // The listing order isn't fixed, so the folder or the link may be among the three entries;
    // they use up the budget without adding to the total.
    EXPECT_LE(three.total, 3);
    // The root is listed before its subfolders, so a budget that ends within the root can't reach
    // sub/deep.go.
    EXPECT_FALSE(groupNamed(three, QStringLiteral("Code")) &&
                 groupNamed(three, QStringLiteral("Code"))->folders.count(QStringLiteral("sub")));
    // Seven entries leave the folder unlisted; eight reach into it.
    EXPECT_EQ(ProjectAnatomy::scan(root(), 7).total, 5);
    // The eighth entry is sub/deep.go, which raises the total from 5 to 6. The link to the same
    // folder uses up one entry but isn't followed.
    EXPECT_EQ(ProjectAnatomy::scan(root(), 8).total, 6);
}

TEST_F(ProjectTree, APlanIsTitledByItsFirstHeading) {
    // The first heading counts whatever its level, so "##" wins over a later "#".
    EXPECT_EQ(titleOf("launch-plan.md", "Intro line\n\n## Launch plan\n# Later\n"), QStringLiteral("Launch plan"));
    // A bare "#" is a heading too: the title is empty and doesn't fall back to the file's name.
    EXPECT_EQ(titleOf("empty-plan.md", "#\nbody\n"), QString());
    EXPECT_EQ(titleOf("crlf-plan.md", "\t # Windows plan\r\nbody\r\n"), QStringLiteral("Windows plan"));
    // Titles are cut to 80 characters.
    EXPECT_EQ(titleOf("long-plan.md", "# " + QByteArray(100, 'a') + "\n"), QString(80, u'a'));
    // In decomposed form each é is a letter plus a combining accent, two QChars. The result keeps
    // 80 whole characters, 160 QChars, so the limit counts what a reader sees and never parts a
    // letter from its accent.
    EXPECT_EQ(titleOf("accents-plan.md", "# " + QString(90, u'é').normalized(QString::NormalizationForm_D).toUtf8()),
              QString(80, u'é').normalized(QString::NormalizationForm_D));

    QByteArray thirty;
    for (int i = 0; i < 30; ++i) {
        thirty += "line " + QByteArray::number(i) + "\n\n";
    }
    // The heading comes after thirty lines of text, beyond the part that is searched, so the
    // file's name without its ending becomes the title.
    EXPECT_EQ(titleOf("late-plan.md", thirty + "# Too late\n"), QStringLiteral("late-plan"));
    EXPECT_EQ(titleOf("latin1-plan.md", "# Pl\xE4ne\n"), QStringLiteral("latin1-plan"));
}

TEST_F(ProjectTree, APlanKeepsItsTitleWhenTheReadEndsInsideACharacter) {
    // "ş" is two bytes; the first of them is byte 4,096 of the file.
    QByteArray turkish = QStringLiteral("# Yol haritası\n").toUtf8();
    // Fills the file to one byte short of the read limit, so the next character has its first byte
    // inside the limit and its second outside.
    while (turkish.size() < ProjectAnatomy::titleBytes - 1) {
        turkish += 'a';
    }
    turkish += QStringLiteral("ş").toUtf8();
    // Goes on past the limit, so the read really does stop in the middle of the file.
    while (turkish.size() < 5000) {
        turkish += QStringLiteral("ş ").toUtf8();
    }
    // Checks the setup itself: C5 is the first byte of "ş". If titleBytes or the heading changed,
    // the test could otherwise pass without a split character.
    ASSERT_EQ(static_cast<unsigned char>(turkish[ProjectAnatomy::titleBytes - 1]), 0xC5);
    EXPECT_EQ(titleOf("yol-plan.md", turkish), QStringLiteral("Yol haritası"));

    // Bytes that are not UTF-8 before the cut still give no title.
    turkish[20] = '\xFF';
    // The heading takes up the first 16 bytes, so byte 20 lies in the padding after it. One bad
    // byte anywhere in the part that is read costs the title, even when the heading itself is
    // intact; only a character cut off at the end is forgiven.
    EXPECT_EQ(titleOf("bozuk-plan.md", turkish), QStringLiteral("bozuk-plan"));
}
