/*
 * Checks two ways of reading the first bytes of a file up to a limit. read() takes whatever path
 * it is given, even a device or a pipe, and its cut flag tells whether more followed. readInside()
 * takes a path relative to a folder and gives std::nullopt unless that path leads plainly to a
 * regular file there. The tests make real files, links and pipes, so the file system itself
 * decides the outcome.
 */
#include "Cuewell/works/FileStart.h"
#include "WorksFixture.h"
#include "support/TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(FileStart, AFileIsReadUpToTheLimitWhateverItIs) {
    testsupport::TempHome home;
    const QString folder = worksfixture::freshFolder("start");
    worksfixture::write(folder + "/short.txt", "12345");
    const auto whole = FileStart::read(folder + "/short.txt", 5);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->bytes, "12345");
    EXPECT_FALSE(whole->cut);
    // A file exactly as long as the limit is not cut: five bytes come whole under a limit of 5,
    // while under 4 the last one is dropped and cut is set.
    const auto cut = FileStart::read(folder + "/short.txt", 4);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->bytes, "1234");
    EXPECT_TRUE(cut->cut);

    // A device without end, and a file that claims two gigabytes.
    const auto zeros = FileStart::read("/dev/zero", 1'000'000);
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->bytes, QByteArray(1'000'000, '\0'));
    EXPECT_TRUE(zeros->cut);
    QFile sparse(folder + "/sparse.txt");
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // resize() sets the length without writing the data. 2 GiB is 2,147,483,648 bytes, one more
    // than a signed 32-bit int can hold.
    ASSERT_TRUE(sparse.resize(2LL * 1024 * 1024 * 1024));
    sparse.close();
    const auto opening = FileStart::read(sparse.fileName(), 100);
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->bytes.size(), 100);
    EXPECT_TRUE(opening->cut);

    // A named pipe without a writer reads as empty rather than waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
    const auto pipe = FileStart::read(folder + "/pipe", 10);
    ASSERT_TRUE(pipe);
    EXPECT_TRUE(pipe->bytes.isEmpty());
    EXPECT_EQ(FileStart::read(folder + "/absent.txt", 10), std::nullopt);
}

TEST(FileStart, InsideAFolderOnlyItsOwnRegularFilesAreRead) {
    testsupport::TempHome home;
    const QString folder = worksfixture::freshFolder("unpacked");
    const QString outside = worksfixture::freshFolder("outside");
    worksfixture::write(outside + "/private.txt", "private");
    // This file exists so that "through/part.xml" names something real; its refusal then comes
    // from the link on the way, not from a missing file.
    worksfixture::write(outside + "/xl/part.xml", "private part");
    worksfixture::write(folder + "/xl/part.xml", "<part/>");
    ASSERT_TRUE(QFile::link(outside + "/private.txt", folder + "/xl/link.xml"));
    ASSERT_TRUE(QFile::link(outside + "/xl", folder + "/through"));
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "/zero.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe.xml").constData(), 0600), 0);

    const auto part = FileStart::readInside(folder, "xl/part.xml", 100);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->bytes, "<part/>");
    // "xl/../xl/part.xml" and "xl//part.xml" would both resolve to the part just read, so it is
    // their spelling that is refused.
    for (const char* refused : {"xl/link.xml", "through/part.xml", "zero.xml", "pipe.xml", "xl",
                                "../outside/private.txt", "xl/../xl/part.xml", "", "xl//part.xml", "absent.xml"}) {
        EXPECT_EQ(FileStart::readInside(folder, QString::fromLatin1(refused), 100), std::nullopt) << refused;
    }
}

}  // namespace
