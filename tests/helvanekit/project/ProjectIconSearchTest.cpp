// The search side of a project's icon: the score of a file by its name,
// folder, size and type, the ranking, the tokens and the monogram, and the
// search over real folders with links, skipped folders and a budget.

#include "HelvaneKit/project/ProjectIcon.h"

#include "Platform/files/FolderEntries.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Checks the icon search from its parts up to the whole. The first tests hand plain values to
// score, tokens, monogram and rank and touch no files. The IconFolder tests then write real files
// below a project folder named Orbit and run candidates over it, which has to walk the folders,
// score what it meets and return a ranked list. Those expected lists rest on the scores, so a
// change to a score can reorder them too.
TEST(ProjectIconScore, FilesScoreByNameFolderSizeAndType) {
    // No value means the file is no candidate, which differs from a low score: test/logo.png still
    // gets 25 - 20 - 3 = 2, while tests/fixtures/logo.png gets none. The sizes 150 and 200, and
    // 12'000'000 and 13'000'000, lie on either side of the accepted range.
    const struct {
        const char* project;
        const char* path;
        qint64 bytes;
        std::optional<int> score;
    } cases[] = {
        {"Orbit", "assets/brand/logo.svg", 5000, 31},
        {"Orbit", "public/favicon.ico", 1500, 13},
        {"Orbit", "orbit-logo-dark.png", 5000, 33},
        {"Orbit", "avatar.png", 5000, 28},
        {"Orbit", "docs/screenshot.png", 5000, std::nullopt},
        {"Orbit", "icon.png", 150, std::nullopt},
        {"Orbit", "icon.png", 13'000'000, std::nullopt},
        {"Orbit", "icon.png", 200, 32},
        {"Orbit", "icon.png", 12'000'000, 32},
        {"Orbit", "notes.txt", 5000, std::nullopt},
        {"Orbit", "orbit.png", 5000, 12},
        {"MyApp", "MyApp/Assets.xcassets/AppIcon.appiconset/icon_512x512.png", 100'000, 67},
        {"MyApp", "app.png", 5000, std::nullopt},
        {"Orbit", "logo-text.png", 5000, std::nullopt},
        {"Orbit", "apple-touch-icon.PNG", 5000, 50},
        {"Orbit", "tests/fixtures/logo.png", 5000, std::nullopt},
        {"Orbit", "test/logo.png", 5000, 25 - 20 - 3},
        {"Orbit", "profile.appiconset/x.png", 5000, 40 - 3},
        {"Orbit", "logo-full-black.jpg", 5000, 25 - 10 - 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectIcon::score(QString::fromUtf8(c.path), QString::fromUtf8(c.project), c.bytes), c.score)
            << c.project << " " << c.path << " " << c.bytes;
    }
}

TEST(ProjectIconScore, NamesBreakIntoLowerCaseTokens) {
    EXPECT_EQ(ProjectIcon::tokens(u"AppIcon"), (QStringList{"app", "icon"}));
    // A break falls where a lower-case letter meets a capital, so a run of capitals stays with the
    // letters after it: "iOSLogo" breaks once, after the "i".
    EXPECT_EQ(ProjectIcon::tokens(u"iOSLogo"), (QStringList{"i", "oslogo"}));
    EXPECT_EQ(ProjectIcon::tokens(u"apple-touch-icon"), (QStringList{"apple", "touch", "icon"}));
    EXPECT_EQ(ProjectIcon::tokens(u"icon_512x512"), (QStringList{"icon", "512x512"}));
    EXPECT_EQ(ProjectIcon::tokens(u"logo.dark"), (QStringList{"logo", "dark"}));
    // Lower-casing covers letters beyond ASCII, and separators at the end add no empty token.
    EXPECT_EQ(ProjectIcon::tokens(u"ŞirketLogo--"), (QStringList{"şirket", "logo"}));
    EXPECT_EQ(ProjectIcon::tokens(u"--"), QStringList());
}

TEST(ProjectIconScore, MonogramsAreOneOrTwoInitials) {
    // Two words give two initials when at least one starts with a capital: "My project" gives MP,
    // "my project" only M. A name without letters gives the middle dot, so the result is never
    // empty here.
    const struct {
        const char16_t* name;
        const char16_t* monogram;
    } cases[] = {
        {u"My project", u"MP"}, {u"my project", u"M"}, {u"hello World", u"HW"}, {u"orbit", u"O"}, {u"", u"·"},
        {u"-- !", u"·"},        {u"ışık Yolu", u"IY"}, {u"çay", u"Ç"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectIcon::monogram(QStringView(c.name)), QStringView(c.monogram))
            << QStringView(c.name).toString().toStdString();
    }
}

TEST(ProjectIconScore, RankingPrefersScoreThenTheNewerThenTheLarger) {
    const QDateTime early(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    const QDateTime late = early.addDays(1);
    // c wins on score though it is the smallest, b on its date though it is smaller than the rest,
    // and d on its size. a and e tie on all three and must keep this order.
    const QList<ProjectIcon::Candidate> given{
        {"/p/a.png", 40, early, 900}, {"/p/b.png", 40, late, 100},  {"/p/c.png", 50, early, 1},
        {"/p/d.png", 40, early, 950}, {"/p/e.png", 40, early, 900},
    };
    const QList<ProjectIcon::Candidate> ranked = ProjectIcon::rank(given);
    QStringList order;
    for (const ProjectIcon::Candidate& candidate : ranked) {
        order.append(candidate.path);
    }
    EXPECT_EQ(order, (QStringList{"/p/c.png", "/p/b.png", "/p/d.png", "/p/a.png", "/p/e.png"}));
}

class IconFolder : public testing::Test {
protected:
    // The assertions return from this helper only, so a test goes on after a failed write, though
    // it is marked as failed. The default of 1000 bytes is large enough for a file to get a score.
    void write(const QString& relative, qsizetype bytes = 1000, int minutes = 0) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(bytes, 'x')), bytes);
        // The bytes must reach the file before its time is set; a write at closing would replace
        // that time with the current one.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::UTC).addSecs(60 * minutes),
                                     QFileDevice::FileModificationTime));
    }

    QString path(const QString& relative) const { return QDir(home.file(QStringLiteral("Orbit"))).filePath(relative); }
    QUrl root() const { return QUrl::fromLocalFile(home.file(QStringLiteral("Orbit"))); }

    // Gives paths relative to the project folder, in ranked order, so that tests can compare them
    // without the temporary home's location.
    QStringList found(int maxDepth, int maxEntries) const {
        QStringList paths;
        for (const ProjectIcon::Candidate& candidate :
             ProjectIcon::candidates(root(), u"Orbit"_s, maxDepth, maxEntries)) {
            paths.append(QDir(home.file(QStringLiteral("Orbit"))).relativeFilePath(candidate.path));
        }
        return paths;
    }

    // Each test gets its own fixture object and with it a new home, so files do not carry over
    // between tests.
    testsupport::TempHome home;
};

TEST_F(IconFolder, TheSearchFindsScoredFilesLevelByLevel) {
    write("logo.png", 4000, 1);
    write("orbit.png", 4000, 2);
    write("notes.txt");
    write("assets/brand/logo.svg", 5000);
    write("public/favicon.ico", 1500);
    write("node_modules/pkg/icon.png");
    write("Build/icon.png");
    write(".hidden/icon.png");
    write("Tool.app/icon.png");
    write("Media.xcassets/AppIcon.appiconset/icon_512x512.png");
    // A followed link would show in the results: a real icon.png scores 32 and would come before
    // logo.png with 25.
    ASSERT_TRUE(QFile::link(path("logo.png"), path("icon.png")));
    ASSERT_TRUE(QFile::link(path("assets"), path("linked-assets")));

    // Depth 1 covers the files directly in the project folder, and each further level adds one
    // folder, so assets/brand/logo.svg needs at least 3.
    EXPECT_TRUE(found(0, 100).isEmpty());
    EXPECT_EQ(found(1, 100), (QStringList{"logo.png", "orbit.png"}));
    EXPECT_EQ(found(2, 100), (QStringList{"logo.png", "public/favicon.ico", "orbit.png"}));
    EXPECT_EQ(found(5, 1000), (QStringList{"Media.xcassets/AppIcon.appiconset/icon_512x512.png",
                                           "assets/brand/logo.svg", "logo.png", "public/favicon.ico", "orbit.png"}));

    const QList<ProjectIcon::Candidate> best = ProjectIcon::candidates(root(), u"Orbit"_s, 1, 100);
    ASSERT_FALSE(best.isEmpty());
    // logo.png leads although orbit.png is a minute newer, because the score counts before the
    // date.
    EXPECT_EQ(best[0], (ProjectIcon::Candidate{path("logo.png"), 25,
                                               QDateTime(QDate(2026, 2, 1), QTime(10, 1), Qt::UTC), 4000}));
}

TEST_F(IconFolder, TheBudgetBoundsTheEntriesExamined) {
    // Entries in code-point order: "a0.png" … "a9.png", then "b-logo.png",
    // then "sub"; "Z" sorts before every lower-case name.
    for (int i = 0; i < 10; ++i) {
        write(QStringLiteral("a%1.png").arg(i));
    }
    write("b-logo.png");
    write("Z-logo.png");
    write("sub/logo.png");
    // Files without a score use up the budget as well: ten entries are Z-logo.png and a0.png to
    // a8.png, and b-logo.png is the twelfth.
    EXPECT_EQ(found(3, 10), QStringList{"Z-logo.png"});
    EXPECT_EQ(found(3, 12), (QStringList{"Z-logo.png", "b-logo.png"}));
    EXPECT_EQ(found(3, 13), (QStringList{"Z-logo.png", "b-logo.png"})) << "the budget is spent before sub is listed";
    // The folder sub is itself the thirteenth entry, so the file inside it is the fourteenth.
    EXPECT_EQ(found(3, 14), (QStringList{"Z-logo.png", "b-logo.png", "sub/logo.png"}));
}

TEST_F(IconFolder, NamesSortByCodePoint) {
    // U+FF21 comes after the first unit of U+1F600's surrogate pair in
    // UTF-16 order, yet before U+1F600 by code point.
    write(QStringLiteral("\U0001F600-logo.png"));
    write(QStringLiteral("\uFF21-logo.png"));
    // A budget of one examines just the first entry, which makes the sort order visible in the
    // result.
    EXPECT_EQ(found(1, 1), QStringList{QStringLiteral("\uFF21-logo.png")});
}

}  // namespace
