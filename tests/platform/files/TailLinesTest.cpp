/*
 * Compares the last lines read from a file with fixed answers for small inputs, and with a plain
 * whole-file reader for long random ones. Empty lines are skipped and use up none of the count,
 * and a last line without a line feed counts like the others.
 */
#include "Platform/files/TailLines.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each call overwrites the same file. The QFile closes as it leaves scope, so the bytes are on
// disk before the caller reads the path.
QString fileWith(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("log.jsonl"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

// The last lines as reading the whole file would give them.
QList<QByteArray> wholeFileAnswer(const QByteArray& bytes, qsizetype count) {
    QList<QByteArray> lines;
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    // With five lines and a count of 2 this is mid(3), the fourth and fifth, still in file order.
    return lines.size() > count ? lines.mid(lines.size() - count) : lines;
}

TEST(TailLines, SmallFilesReadAsTheirLastLines) {
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        qsizetype count;
        QList<QByteArray> expected;
    };
    const Case cases[] = {
        {"a\nb\nc\n", 2, {"b", "c"}},
        {"a\nb\nc", 2, {"b", "c"}},
        {"a\n\n\nb\n\n", 2, {"a", "b"}},
        {"a\nb\n", 5, {"a", "b"}},
        {"only", 1, {"only"}},
        {"\n\n\n", 3, {}},
        {"", 3, {}},
        {"a\nb\n", 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::lastLines(fileWith(dir, c.bytes), c.count), c.expected) << c.bytes.constData();
    }
    // A missing file reads like an empty one.
    EXPECT_TRUE(platform::lastLines(dir.filePath(QStringLiteral("missing")), 3).isEmpty());
}

TEST(TailLines, LongFilesGiveWhatReadingThemWholeGives) {
    QTemporaryDir dir;
    // The fixed seed repeats the same rounds on every run, so the round number printed on a
    // failure leads back to the same bytes.
    QRandomGenerator random(20261217);
    for (int round = 0; round < 40; ++round) {
        // Lines of every length around the 64 KiB blocks the reader takes,
        // with runs of empty lines and sometimes no final line feed.
        QByteArray bytes;
        const int lines = random.bounded(1, 400);
        for (int i = 0; i < lines; ++i) {
            // About one line in four may reach 69999 bytes, past a block of 65536; the others stay
            // below 300 and may be empty.
            const int length = random.bounded(4) == 0 ? random.bounded(70000) : random.bounded(300);
            // The upper bound is exclusive, so one to three line feeds follow, and the second and
            // third make empty lines.
            bytes += QByteArray(length, char('a' + i % 26)) + QByteArray(random.bounded(1, 4), '\n');
        }
        if (random.bounded(2) == 0) {
            bytes += "tail without a feed";
        }
        const qsizetype count = random.bounded(1, 60);
        EXPECT_EQ(platform::lastLines(fileWith(dir, bytes), count), wholeFileAnswer(bytes, count)) << round;
    }
}

TEST(TailLines, OneLineLongerThanManyBlocksIsReadWhole) {
    QTemporaryDir dir;
    const QByteArray huge(1'000'000, 'x');
    // A million bytes span more than fifteen blocks, so the line must be put together from many
    // reads.
    EXPECT_EQ(platform::lastLines(fileWith(dir, huge + "\nend\n"), 2), (QList<QByteArray>{huge, "end"}));
}

}  // namespace
