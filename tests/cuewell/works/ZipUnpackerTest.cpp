/*
 * Unpacks real archives, made with zip or Python, and checks the files handed out, the refusals
 * and what is left on disk. Most tests go through Files::unpack; some give ZipUnpacker a shell
 * script in place of unzip, to bring about exit statuses and output that are hard to get from the
 * real one. Others feed listing text straight to its parsing functions, with no archive at all.
 * Everything is made under a temporary home, where work holds the inputs and parent is the
 * destination.
 */
#include "Cuewell/works/ZipUnpacker.h"
#include "Cuewell/works/Files.h"
#include "Platform/places/Places.h"
#include "WorksFixture.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace worksfixture;

namespace {

// The order of the members matters: home comes first because freshFolder and the path of parent
// need the temporary home in place.
class ZipUnpackerTest : public ::testing::Test {
protected:
    // Makes name.zip in the work folder from the given files (relative
    // paths and contents), with zip's own options.
    QString archive(const QString& name, const QList<std::pair<QString, QByteArray>>& files,
                    const QStringList& options = {"-q", "-r"}) {
        // Qualified because this member hides the free function of the same name.
        return worksfixture::archive(work, name, files, options);
    }

    // The system's tools with a stand-in for unzip: a shell script.
    ZipUnpacker::Tools withUnzip(const QString& name, const QByteArray& script) {
        const QString fake = work + u'/' + name;
        write(fake, script);
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(fake, QFile::ReadOwner | QFile::ExeOwner);
        ZipUnpacker::Tools tools;
        // The other tools keep their defaults.
        tools.unzip = fake;
        return tools;
    }

    Files::Zip refusalOf(const platform::Result<Files::Unpacked, UnpackError>& result) {
        EXPECT_FALSE(result.ok());
        if (result.ok() || !std::holds_alternative<Files::Zip>(result.error())) {
            ADD_FAILURE() << "no refusal";
            // Just a value to return: the failure is already recorded, and std::get on a result of
            // another kind would throw.
            return Files::Zip::broken;
        }
        return std::get<Files::Zip>(result.error());
    }

    testsupport::TempHome home;
    QString work = freshFolder("work");
    // A path and no more. The folder is not made here, so a test can ask whether unpacking created
    // it.
    QString parent = home.file("Unpacked");
};

TEST_F(ZipUnpackerTest, AnArchiveUnpacksIntoAPrivateFolderOfItsOwnNamedAfterIt) {
    const QString offers = archive("Offers 2024", {{"a.pdf", "1"}, {"notes/b.txt", "2"}});
    const auto result = Files::unpack(offers, Files::unpacked());
    ASSERT_TRUE(result.ok());

    const QFileInfo folder(result->folder);
    EXPECT_EQ(folder.fileName(), "Offers 2024");
    // The layout is Unpacked, then a folder named with an upper-case UUID, then the folder named
    // after the archive.
    const QString unit = folder.path();
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(QFileInfo(unit).fileName())
                    .hasMatch());
    EXPECT_EQ(QFileInfo(unit).path(), home.file(".local/share/" + platform::Places::productFolder() + "/Unpacked"));
    // All three levels must be closed to other users, not just the innermost. The mask leaves the
    // permission bits and drops the file type.
    for (const QString& made : {Files::unpacked(), unit, result->folder}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made.toStdString();
    }
    QStringList names;
    for (const QString& file : result->files) {
        names << QDir(result->folder).relativeFilePath(file);
    }
    // Sorted so that the test doesn't depend on the order in which the files are handed out.
    names.sort();
    EXPECT_EQ(names, QStringList({"a.pdf", "notes/b.txt"}));
    EXPECT_EQ(result->others, 0);
}

TEST_F(ZipUnpackerTest, UnpackingRunsOnAWorkerThread) {
    const QString offers = archive("Offers", {{"a.pdf", "1"}});
    // Copied, and captured by value, so that the worker thread doesn't reach into the fixture.
    const QString into = parent;
    const auto result = QtConcurrent::run([offers, into] { return Files::unpack(offers, into); }).result();
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->files, QStringList({result->folder + "/a.pdf"}));
}

TEST_F(ZipUnpackerTest, ReadingTheUnpackedFolderCreatesNothing) {
    EXPECT_EQ(Files::unpacked(), home.file(".local/share/" + platform::Places::productFolder() + "/Unpacked"));
    // Asking for the path must not make the folder; unpacking does that.
    EXPECT_FALSE(QFileInfo::exists(Files::unpacked()));
}

TEST_F(ZipUnpackerTest, PicturesCountAsOthersAndSystemFilesOfMacsAreNotCounted) {
    // Of the 8 entries, 3 are documents and 2 are pictures. The other 3 belong to neither count,
    // and d.pdf is one of them despite its ending, because it lies in __MACOSX.
    const QString mixed = archive("mixed", {{"a.pdf", "1"},
                                            {"b.pdf", "2"},
                                            {"c.pdf", "3"},
                                            {"one.png", "4"},
                                            {"two.jpg", "5"},
                                            {"__MACOSX/d.pdf", "6"},
                                            {".DS_Store", "7"},
                                            {"sub/.DS_Store", "8"}});
    const auto result = Files::unpack(mixed, parent);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->files.size(), 3);
    EXPECT_EQ(result->others, 2);
    for (const QString& file : result->files) {
        EXPECT_FALSE(file.contains("__MACOSX")) << file.toStdString();
    }
}

TEST_F(ZipUnpackerTest, TheNewest1500DocumentsAreHandedOutAndTheRestCounted) {
    const QString source = freshFolder("many");
    for (int index = 0; index < 2000; ++index) {
        const QString path = source + QStringLiteral("/doc%1.pdf").arg(index, 4, 10, QLatin1Char('0'));
        write(path);
        // Times are two seconds apart because the classic zip time field counts in steps of two
        // seconds; closer ones could become equal and leave the order open.
        touch(path, 1'600'000'000 + 2 * index);
    }
    // Stored without compression, which saves time with this many files.
    ASSERT_EQ(zip(source, {"-q", "-r", "-0", work + "/many.zip", "."}), 0);
    const auto result = Files::unpack(work + "/many.zip", parent);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result->files.size(), 1500);
    EXPECT_EQ(result->others, 500);
    EXPECT_EQ(QFileInfo(result->files.first()).fileName(), "doc1999.pdf");
    // Newest first, so index 1999 leads. 1500 files reach down to index 500, and indexes 0 to 499
    // make up the 500 others.
    EXPECT_EQ(QFileInfo(result->files.last()).fileName(), "doc0500.pdf");
}

TEST_F(ZipUnpackerTest, ALockedArchiveIsRefusedAndLeavesNothingBehind) {
    const QString locked = archive("locked", {{"a.pdf", "secret"}}, {"-q", "-r", "-P", "pass"});
    EXPECT_EQ(refusalOf(Files::unpack(locked, parent)), Files::Zip::locked);
    // tree gives an empty list for a missing folder too, so this allows an empty destination to
    // remain but nothing inside it.
    EXPECT_EQ(tree(parent), QStringList());
}

TEST_F(ZipUnpackerTest, AnUnzipThatCouldNotReadAPasswordMeansLockedToo) {
    const QString plain = archive("plain", {{"a.pdf", "1"}});
    // The archive has no password, so the refusal can come from the exit status alone.
    const ZipUnpacker::Tools tools = withUnzip("unzip-without-password", "#!/bin/sh\nexit 5\n");
    EXPECT_EQ(refusalOf(ZipUnpacker(tools).unpack(plain, parent)), Files::Zip::locked);
    EXPECT_EQ(tree(parent), QStringList());
}

// unzip checks an empty password against one byte of the entry's header,
// which matches for about one archive in 256: it then writes the bytes it
// could not decrypt. The stand-in does that every time.
TEST_F(ZipUnpackerTest, ALockedArchiveIsRefusedEvenWhenUnzipTakesTheEmptyPassword) {
    const QString locked = archive("locked", {{"a.pdf", "secret"}}, {"-q", "-r", "-P", "pass"});
    // The script skips its arguments up to -d and takes the next one as the destination. It leaves
    // a file there and ends with a failure status, so there is both a wrong reading to avoid and a
    // file to clear away.
    const ZipUnpacker::Tools tools = withUnzip("unzip-fooled", "#!/bin/sh\n"
                                                               "while [ \"$1\" != -d ]; do shift; done\n"
                                                               "printf 'garbage' > \"$2/a.pdf\"\n"
                                                               "exit 2\n");
    EXPECT_EQ(refusalOf(ZipUnpacker(tools).unpack(locked, parent)), Files::Zip::locked);
    EXPECT_EQ(tree(parent), QStringList());
}

TEST_F(ZipUnpackerTest, TheShortListingTellsWhetherAnEntryIsEncrypted) {
    // The archive's name has TX in it, so a search over the whole text would call every case
    // encrypted.
    const QString header = "Archive:  some TX name.zip\nZip file size: 194 bytes, number of entries: 2\n";
    const QString totals = "2 files, 12 bytes uncompressed, 12 bytes compressed:  0.0%\n";
    // The first letter of the flags column decides: "TX" and "Bl" are encrypted, "tx", "b-" and
    // "bx" are not. File and folder names with TX in them must not count, and one encrypted entry
    // among plain ones is enough.
    const struct {
        QString entries;
        bool encrypted;
    } cases[] = {
        {"-rw-r--r--  3.0 unx        6 tx stor 26-Dec-18 09:02 a.pdf\n", false},
        {"-rw-r--r--  3.0 unx        6 TX stor 26-Dec-18 09:02 a.pdf\n", true},
        {"-rw-a--     2.0 fat    40960 Bl defN 26-Dec-18 09:02 deck.pptx\n", true},
        {"-rw-r--r--  3.0 unx        6 b- defN 26-Dec-18 09:02 a TX b.pdf\n"
         "drwxr-xr-x  3.0 unx        0 bx stor 26-Dec-18 09:02 TX/\n",
         false},
        {"-rw-r--r--  3.0 unx        6 tx stor 26-Dec-18 09:02 a.pdf\n"
         "-rw-r--r--  3.0 unx        6 BX defN 26-Dec-18 09:02 b.pdf\n",
         true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ZipUnpacker::anyEncrypted(header + each.entries + totals), each.encrypted)
            << each.entries.toStdString();
    }
}

TEST_F(ZipUnpackerTest, WhatIsNotAZipArchiveIsBrokenWithNothingOnDisk) {
    write(work + "/junk.zip", "this is not an archive");
    const QString good = archive("cut", {{"a.pdf", QByteArray(4000, 'a')}});
    QFile cut(good);
    // A zip archive has its central directory at the end, so losing the second half takes the list
    // of entries away.
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    for (const QString& path : {work + "/junk.zip", good, work + "/missing.zip"}) {
        EXPECT_EQ(refusalOf(Files::unpack(path, parent)), Files::Zip::broken) << path.toStdString();
    }
    // Stricter than an empty tree: the archive must be refused before the destination is even
    // created.
    EXPECT_FALSE(QFileInfo::exists(parent));
}

TEST_F(ZipUnpackerTest, AnArchiveClaimingTwoBillionBytesIsTooLarge) {
    const QString bomb = archive("bomb", {{"a.pdf", "1"}, {"b.pdf", "2"}});
    // The claimed 1999999999 bytes and the 1 byte of b.pdf add up to exactly 2000000000. Neither
    // entry reaches that alone, so the test shows that the sizes are summed and that the limit
    // itself is already too much.
    claimSize(bomb, "a.pdf", 2'000'000'000 - 1);
    EXPECT_EQ(refusalOf(Files::unpack(bomb, parent)), Files::Zip::huge);
    EXPECT_FALSE(QFileInfo::exists(parent));
}

TEST_F(ZipUnpackerTest, TwentyThousandEntriesAreTooMany) {
    const QString source = freshFolder("crowd");
    // The files are empty, so their total size can't be the reason for the refusal. Exactly 20000
    // entries must be refused, which makes 19999 the most that may pass.
    for (int index = 0; index < 20'000; ++index) {
        QFile file(source + QStringLiteral("/%1.txt").arg(index));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(zip(source, {"-q", "-r", "-0", work + "/crowd.zip", "."}), 0);
    EXPECT_EQ(refusalOf(Files::unpack(work + "/crowd.zip", parent)), Files::Zip::huge);
    EXPECT_FALSE(QFileInfo::exists(parent));
}

TEST_F(ZipUnpackerTest, TheTotalsLineGivesTheSize) {
    // The function reports the size and leaves the limit to its caller, so 2000000000 comes back
    // as a plain number. Zero bytes is a real answer and must stay apart from a text without
    // totals, which gives no value.
    const struct {
        QString totals;
        std::optional<qint64> size;
    } cases[] = {
        {"3 files, 1999999999 bytes uncompressed, 120 bytes compressed:  99.9%", 1'999'999'999},
        {"3 files, 2000000000 bytes uncompressed, 120 bytes compressed:  99.9%", 2'000'000'000},
        {"1 file, 0 bytes uncompressed, 0 bytes compressed:  0.0%", 0},
        {"nothing to see", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ZipUnpacker::totalSize(each.totals), each.size) << each.totals.toStdString();
    }
}

TEST_F(ZipUnpackerTest, FoldersAndMacSystemFilesAreNotCountedAsEntries) {
    QStringList listing;
    for (int index = 0; index < 15'000; ++index) {
        listing << QStringLiteral("f%1.pdf").arg(index);
    }
    // With the folders counted the listing would come to 25000 entries and pass the limit, so a
    // wrong count would refuse a harmless archive.
    for (int index = 0; index < 10'000; ++index) {
        listing << QStringLiteral("d%1/").arg(index);
    }
    // System files are left out both at the top and in a subfolder, and so is the empty last line
    // that a final line break produces.
    listing << "__MACOSX/._f1.pdf"
            << ".DS_Store"
            << "deep/.DS_Store"
            << "";
    EXPECT_EQ(ZipUnpacker::countedEntries(listing.join('\n')), 15'000);
    EXPECT_LT(15'000, ZipUnpacker::entryLimit);

    QStringList crowd;
    for (int index = 0; index < 19'999; ++index) {
        crowd << QStringLiteral("f%1").arg(index);
    }
    // The largest count still below the limit, here with names that have no ending: what is
    // counted is entries, not documents.
    EXPECT_EQ(ZipUnpacker::countedEntries(crowd.join('\n')), ZipUnpacker::entryLimit - 1);
}

TEST_F(ZipUnpackerTest, ArchivesWithoutDocumentsAreEmpty) {
    const QString source = freshFolder("folders");
    QDir().mkpath(source + "/a/b");
    ASSERT_EQ(zip(source, {"-q", "-r", work + "/folders.zip", "."}), 0);
    // A PDF inside __MACOSX doesn't make this an archive with documents.
    const QString pictures = archive("pictures", {{"a.png", "1"}, {"__MACOSX/b.pdf", "2"}});
    write(work + "/keep.txt");
    ASSERT_EQ(zip(work, {"-q", work + "/nothing.zip", "keep.txt"}), 0);
    // Adding a file and deleting it again leaves an archive without any entry. That has to be told
    // as empty, not as broken.
    ASSERT_EQ(zip(work, {"-q", "-d", work + "/nothing.zip", "keep.txt"}), 0);

    for (const QString& path : {work + "/folders.zip", pictures, work + "/nothing.zip"}) {
        EXPECT_EQ(refusalOf(Files::unpack(path, parent)), Files::Zip::empty) << path.toStdString();
    }
    // The refusal may come after files were written, so whatever was unpacked must be gone again.
    EXPECT_EQ(tree(parent), QStringList());
}

TEST_F(ZipUnpackerTest, NamesWrittenInTheDosTurkishCodePageAreReadThroughBsdtar) {
    const QString source = freshFolder("dos");
    // "şirket_sözleşmesi.txt" in CP857, as a Turkish Windows writes it.
    const QByteArray name("\x9f"
                          "irket_s\x94zle\x9fmesi.txt");
    // Put together as bytes and opened with the system call, because a QString would encode the
    // name anew and lose the code page bytes.
    const QByteArray rawPath = QFile::encodeName(source) + '/' + name;
    const int descriptor = ::open(rawPath.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    // Needs the C locale in place of the helper's default C.UTF-8, as these bytes are not valid
    // UTF-8.
    ASSERT_EQ(zip(source, {"-q", "-r", work + "/dos.zip", "."}, "C"), 0);
    ::unlink(rawPath.constData());

    const auto result = Files::unpack(work + "/dos.zip", parent);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result->files.size(), 1);
    // The byte 0x9f has to come back as ş and 0x94 as ö.
    EXPECT_EQ(QFileInfo(result->files.first()).fileName(), QString::fromUtf8("şirket_sözleşmesi.txt"));
    EXPECT_TRUE(QFileInfo::exists(result->files.first()));
    // The name appears once, with no second copy under a misread name beside it.
    EXPECT_EQ(tree(result->folder), QStringList({QString::fromUtf8("şirket_sözleşmesi.txt")}));
}

TEST_F(ZipUnpackerTest, EntriesNeverLandOutsideTheFolderAndLinksAreNotListed) {
    const QString outside = freshFolder("outside");
    write(outside + "/private.pdf", "private");
    const QString hostile = work + "/hostile.zip";
    // Tries several ways out: a path that climbs up, an absolute path, a file placed through a
    // link, and a link that looks like a document. The link entry comes before link/planted.pdf on
    // purpose, since a tool that made the link first would then write into the outside folder. The
    // upper half of external_attr holds the Unix mode, here that of a symbolic link.
    ASSERT_EQ(python(QStringLiteral("import zipfile\n"
                                    "z = zipfile.ZipFile('%1', 'w')\n"
                                    "z.writestr('../../escape.pdf', 'x')\n"
                                    "z.writestr('/absolute.pdf', 'y')\n"
                                    "link = zipfile.ZipInfo('link')\n"
                                    "link.create_system = 3\n"
                                    "link.external_attr = 0o120777 << 16\n"
                                    "z.writestr(link, '%2')\n"
                                    "z.writestr('link/planted.pdf', 'z')\n"
                                    "shortcut = zipfile.ZipInfo('shortcut.pdf')\n"
                                    "shortcut.create_system = 3\n"
                                    "shortcut.external_attr = 0o120777 << 16\n"
                                    "z.writestr(shortcut, '%2/private.pdf')\n"
                                    "z.writestr('ok.pdf', 'fine')\n"
                                    "z.close()\n")
                         .arg(hostile, outside)),
              0);

    // Taken once the archive exists and before unpacking, so that any difference comes from the
    // unpacking.
    const QStringList before = tree(home.path());
    const auto result = Files::unpack(hostile, parent);
    ASSERT_TRUE(result.ok());
    for (const QString& file : result->files) {
        EXPECT_TRUE(file.startsWith(result->folder + '/')) << file.toStdString();
        EXPECT_FALSE(QFileInfo(file).isSymLink()) << file.toStdString();
    }
    EXPECT_TRUE(result->files.contains(result->folder + "/ok.pdf"));
    // A link isn't handed out even if its name ends like a document's, as it would lead to
    // private.pdf.
    EXPECT_FALSE(result->files.contains(result->folder + "/shortcut.pdf"));
    EXPECT_EQ(tree(outside), QStringList({"private.pdf"}));
    // Nothing appeared anywhere in the home but below the unpacked folder.
    QStringList after = tree(home.path());
    // Drops the destination and all below it; the snapshot was taken before that folder was made
    // and has no such path.
    after.removeIf([&](const QString& path) { return path.startsWith("Unpacked"); });
    EXPECT_EQ(after, before);
}

TEST_F(ZipUnpackerTest, LinksAreLeftOutByTheirOwnNameOnlyAndCountAmongTheOthers) {
    const QString outside = freshFolder("outside");
    write(outside + "/private.pdf", "private");
    // Each link's name, read as a pattern, would also match the document
    // beside it; the documents must still come out.
    const QString crafted = work + "/wild.zip";
    // As patterns, "a*.pdf" takes in ab.pdf, "b?.pdf" takes in bb.pdf and "[c].pdf" takes in
    // c.pdf. The backslash, doubled once for C++ and once for Python, is a single one in the
    // entry's name and would vanish if read as an escape. "-x.pdf" could be taken for an option.
    ASSERT_EQ(python(QStringLiteral("import zipfile\n"
                                    "z = zipfile.ZipFile('%1', 'w')\n"
                                    "for name in ['a*.pdf', 'b?.pdf', '[c].pdf', 'back\\\\slash.pdf', '-x.pdf']:\n"
                                    "    link = zipfile.ZipInfo(name)\n"
                                    "    link.create_system = 3\n"
                                    "    link.external_attr = 0o120777 << 16\n"
                                    "    z.writestr(link, '%2/private.pdf')\n"
                                    "for name in ['ab.pdf', 'bb.pdf', 'c.pdf', 'backslash.pdf', 'x.pdf']:\n"
                                    "    z.writestr(name, 'mine')\n"
                                    "z.close()\n")
                         .arg(crafted, outside)),
              0);
    const auto result = Files::unpack(crafted, parent);
    ASSERT_TRUE(result.ok());
    QStringList found;
    for (const QString& file : result->files) {
        found << QDir(result->folder).relativeFilePath(file);
    }
    found.sort();
    EXPECT_EQ(found, QStringList({"ab.pdf", "backslash.pdf", "bb.pdf", "c.pdf", "x.pdf"}));
    // The five links are not handed out, but the user's count of left-out entries includes them.
    EXPECT_EQ(result->others, 5);
    // tree lists links as well, so equal lists mean that none was created on disk.
    EXPECT_EQ(tree(result->folder), found) << "no link was made";
}

TEST_F(ZipUnpackerTest, TheShortListingGivesEachEntrysSizeAndWhetherItIsALink) {
    // The first name has a blank in it and must come back whole, and its long size shifts the
    // columns. The l that opens the second line marks a link. The header lines and the totals line
    // must yield no entry.
    const QString listing = "Archive:  x.zip\nZip file size: 194 bytes, number of entries: 3\n"
                            "-rw-r--r--  3.0 unx  1073741824 tx defN 26-Dec-18 09:02 minutes 2024.txt\n"
                            "lrwxrwxrwx  2.0 unx        9 b- stor 80-Jan-01 00:00 zero\n"
                            "-rw-a--     2.0 fat    40960 Bl defN 26-Dec-18 09:02 deck.pptx\n"
                            "3 files, 1073782793 bytes uncompressed, 120 bytes compressed:  99.9%\n";
    EXPECT_EQ(ZipUnpacker::listedEntries(listing),
              (QList<ZipUnpacker::ListedEntry>{
                  {"minutes 2024.txt", 1073741824, false}, {"zero", 9, true}, {"deck.pptx", 40960, false}}));
}

TEST_F(ZipUnpackerTest, ADestinationThatCannotBeMadeIsTheFileSystemsError) {
    const QString offers = archive("Offers", {{"a.pdf", "1"}});
    // A regular file sits where the destination folder should be, so no folder can be made below
    // it although the archive itself is fine.
    write(work + "/not-a-folder");
    const auto result = Files::unpack(offers, work + "/not-a-folder");
    ASSERT_FALSE(result.ok());
    // Not one of the Files::Zip refusals: the error variant holds the other type, so a caller can
    // tell a bad archive from a failing disk.
    EXPECT_TRUE(std::holds_alternative<platform::Failure>(result.error()));
    EXPECT_EQ(Files::trouble(offers, result.error()), "Offers.zip can't be opened.");
}

TEST_F(ZipUnpackerTest, EachRefusalReadsAsOneSentenceAfterTheArchivesName) {
    const struct {
        UnpackError error;
        QString sentence;
    } cases[] = {
        {Files::Zip::locked, "Offers.zip has a password. Open it first, then add what is in it."},
        {Files::Zip::broken, "Offers.zip can't be opened."},
        {Files::Zip::huge, "Offers.zip is too large. Open it and add what you need."},
        {Files::Zip::empty, "Offers.zip has no documents in it."},
        {platform::fail("disk full"), "Offers.zip can't be opened."},
    };
    // The sentence uses the file's name without its folder. A file system failure reads the same
    // as a broken archive, and its own text, "disk full", is not shown.
    for (const auto& each : cases) {
        EXPECT_EQ(Files::trouble("/somewhere/Offers.zip", each.error), each.sentence);
    }
}

TEST_F(ZipUnpackerTest, TidyKeepsOnlyFoldersAKeptPathLiesInside) {
    for (const char* unit : {"A", "B", "C"}) {
        write(parent + u'/' + unit + "/Offers/a.pdf");
    }
    write(parent + "/loose.pdf");
    const QString outside = freshFolder("outside");
    write(outside + "/mine.pdf");
    // A link to a folder elsewhere: tidy has to remove the link without emptying what it points
    // to.
    QFile::link(outside, parent + "/link");

    // Only A survives, as a kept path lies inside it. B is named itself but nothing inside it is,
    // the path with C lies under another parent, and loose.pdf is in no folder of its own, so
    // being listed doesn't help it.
    Files::tidy({parent + "/A/Offers/a.pdf", parent + "/B", "/elsewhere/C/x.pdf", parent + "/loose.pdf"}, parent);
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList({"A"}));
    EXPECT_EQ(tree(outside), QStringList({"mine.pdf"}));

    // With nothing to keep, the folder is emptied completely.
    Files::tidy({}, parent);
    EXPECT_EQ(tree(parent), QStringList());
    // A destination that doesn't exist is left that way and not created in passing.
    Files::tidy({}, work + "/missing");
    EXPECT_FALSE(QFileInfo::exists(work + "/missing"));
}

}  // namespace
