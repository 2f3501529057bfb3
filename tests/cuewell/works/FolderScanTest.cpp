/*
 * Checks which files a folder scan lists, in what order, and where it stops, by building real
 * trees and comparing paths relative to their root. Files::scan() walks a tree in name order and
 * filters by kind, size, number of entries and deadline. Files::inside() puts the newest first and
 * caps the count, and Files::places() chooses the folders of the home that are worth searching.
 */
#include "Cuewell/works/Files.h"
#include "Platform/clock/ManualClock.h"
#include "WorksFixture.h"
#include "support/FakeClock.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace worksfixture;

namespace {

class FolderScanTest : public ::testing::Test {
protected:
    QStringList names(const QList<Files::Entry>& entries) const {
        QStringList relative;
        for (const Files::Entry& entry : entries) {
            relative << QDir(root).relativeFilePath(entry.path);
        }
        return relative;
    }

    // Members are initialised in the order of their declaration, so the test home is in place
    // before freshFolder() makes root.
    testsupport::TempHome home;
    QString root = freshFolder("docs");
};

TEST_F(FolderScanTest, TheWalkGoesDepthFirstInNameOrderAndKeepsTheKindsAsked) {
    write(root + "/b.pdf");
    write(root + "/a/z.TXT");
    write(root + "/a/y.png");
    write(root + "/c.docx");
    write(root + "/build.pdf");
    write(root + "/Build/in.pdf");
    write(root + "/noextension");
    QDir().mkpath(root + "/folder.pdf");
    const QSet<QString> kinds{"pdf", "txt", "docx"};
    // Capitals sort before small letters, so "Build" comes before "a", and a folder's files appear
    // at the folder's own place. The kind is compared without regard to case, which lets z.TXT in,
    // and the directory folder.pdf is not taken for a file. "Build" is entered although "build" is
    // skipped in the next test.
    EXPECT_EQ(names(Files::scan(root, kinds, std::nullopt)),
              QStringList({"Build/in.pdf", "a/z.TXT", "b.pdf", "build.pdf", "c.docx"}));
}

TEST_F(FolderScanTest, HiddenItemsDependencyFoldersAndPackagesAreNeverEntered) {
    for (const char* folder :
         {"node_modules", "build", "dist", "Pods", "DerivedData", "venv", "vendor", "target", "__MACOSX", ".hidden",
          "Notes.rtfd", "Tool.app", "Plug.bundle", "Doc.pages", "Talk.key", "Sums.numbers"}) {
        // The file inside is of an accepted kind, so it is the folder's name alone that keeps it
        // out.
        write(root + u'/' + QString::fromUtf8(folder) + "/inside.pdf");
    }
    write(root + "/.secret.pdf");
    write(root + "/kept/inside.pdf");
    EXPECT_EQ(names(Files::scan(root, Files::kinds(), std::nullopt)), QStringList({"kept/inside.pdf"}));
}

TEST_F(FolderScanTest, LinksAreNeitherFollowedNorListed) {
    const QString outside = freshFolder("outside");
    write(outside + "/far.pdf");
    write(root + "/real.pdf");
    ASSERT_TRUE(QFile::link(outside, root + "/linked"));
    // This link points to an accepted file in the same tree and is still left out, so real.pdf is
    // listed once.
    ASSERT_TRUE(QFile::link(root + "/real.pdf", root + "/alias.pdf"));
    EXPECT_EQ(names(Files::scan(root, Files::kinds(), std::nullopt)), QStringList({"real.pdf"}));
}

TEST_F(FolderScanTest, FilesOf60MillionBytesAndMoreAreNotListed) {
    // The limit itself is already too large: of the three sizes, one byte under, exact and one
    // byte over, just the first is listed.
    for (const auto& [name, size] :
         {std::pair{"under.pdf", FolderScan::sizeLimit - 1}, std::pair{"exact.pdf", FolderScan::sizeLimit},
          std::pair{"over.pdf", FolderScan::sizeLimit + 1}}) {
        QFile file(root + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    EXPECT_EQ(names(Files::scan(root, Files::kinds(), std::nullopt)), QStringList({"under.pdf"}));
}

TEST_F(FolderScanTest, AScanStopsAt20000Entries) {
    for (int index = 0; index < FolderScan::entryLimit + 5; ++index) {
        // Padding to five digits makes name order the same as number order; unpadded, "10000.txt"
        // would sort before "2.txt". The files run from 00000 to 20004, so the 20,000th entry is
        // 19999.txt.
        QFile file(root + QStringLiteral("/%1.txt").arg(index, 5, 10, QLatin1Char('0')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto entries = Files::scan(root, Files::kinds(), std::nullopt);
    ASSERT_EQ(entries.size(), FolderScan::entryLimit);
    EXPECT_EQ(QFileInfo(entries.last().path).fileName(), "19999.txt");
}

TEST_F(FolderScanTest, APassedDeadlineStopsTheScan) {
    testsupport::FakeClock clock;
    write(root + "/a.pdf");
    EXPECT_TRUE(Files::scan(root, Files::kinds(), clock.uptime() - std::chrono::seconds(1)).isEmpty());
    // A deadline equal to the present moment has not passed yet. This can be tested because the
    // fake clock stands still between the two readings.
    EXPECT_EQ(Files::scan(root, Files::kinds(), clock.uptime()).size(), 1);
}

TEST_F(FolderScanTest, InsideListsTheNewestFirstAndKeepsTheWalkOrderOnTies) {
    const struct {
        const char* name;
        qint64 seconds;
    } files[] = {{"a.pdf", 100}, {"b.md", 300}, {"c/d.json", 200}, {"e.csv", 200}, {"f.zip", 900}};
    for (const auto& file : files) {
        write(root + u'/' + file.name);
        touch(root + u'/' + file.name, file.seconds);
    }
    QStringList relative;
    for (const QString& path : Files::inside(root, 10)) {
        relative << QDir(root).relativeFilePath(path);
    }
    // c/d.json and e.csv share the time 200 and keep the order of the walk, in which "c" comes
    // before "e". f.zip is the newest at 900 but not of an accepted kind.
    EXPECT_EQ(relative, QStringList({"b.md", "c/d.json", "e.csv", "a.pdf"}));
    EXPECT_EQ(Files::inside(root, 2).size(), 2);
    EXPECT_TRUE(Files::inside(root + "/missing", 10).isEmpty());
}

TEST_F(FolderScanTest, TheAcceptedKindsAreTheFifteenDocumentKinds) {
    EXPECT_EQ(Files::kinds(), QSet<QString>({"pdf", "docx", "doc", "rtf", "rtfd", "odt", "html", "htm", "pptx", "xlsx",
                                             "txt", "md", "csv", "tsv", "json"}));
}

TEST_F(FolderScanTest, UsualPlacesAreTheVisibleFoldersOfTheHomeWithoutMedia) {
    QDir(root).removeRecursively();
    for (const char* folder : {"Documents", "Desktop", "Projects", "Library", "Movies", "Music", "Pictures", "Public",
                               "Applications", "Bilder", "Videos"}) {
        QDir().mkpath(home.file(folder));
    }
    write(home.file("loose.pdf"));
    // This names "Bilder" as the pictures folder, so it is left out although it is not called
    // "Pictures". The loose file and the link to Projects are not listed either, since places are
    // real folders.
    write(home.file(".config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    ASSERT_TRUE(QFile::link(home.file("Projects"), home.file("Shortcut")));

    // "runtime" is the test home's own runtime folder.
    QStringList expected;
    for (const char* folder : {"Desktop", "Documents", "Projects", "runtime"}) {
        expected << home.file(folder);
    }
    EXPECT_EQ(Files::places(), expected);

    // The cloud folder comes first once it exists, even though the Library around it is not itself
    // a place.
    QDir().mkpath(home.file("Library/Mobile Documents/com~apple~CloudDocs"));
    EXPECT_EQ(Files::places().first(), home.file("Library/Mobile Documents/com~apple~CloudDocs"));
}

}  // namespace
