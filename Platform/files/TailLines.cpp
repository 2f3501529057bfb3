/*
 * Scans blocks backwards for line feeds until enough non-empty lines are found, then joins the
 * blocks and splits them forwards. All positions are offsets in the file, so a line may span
 * several blocks.
 */
#include "Platform/files/TailLines.h"

#include <QFile>

namespace platform {
namespace {

constexpr qint64 blockBytes = 64 * 1024;

}  // namespace

QList<QByteArray> lastLines(const QString& path, qsizetype count) {
    QFile file(path);
    if (count <= 0 || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Read blocks from the end until `count` complete non-empty lines lie
    // after the earliest line feed seen, or the start of the file is reached.
    QList<QByteArray> blocks;
    qint64 start = file.size();
    qint64 lineEnd = start;
    qint64 firstLineStart = start;
    qsizetype found = 0;
    while (start > 0 && found < count) {
        const qint64 from = qMax<qint64>(0, start - blockBytes);
        if (!file.seek(from)) {
            return {};
        }
        const QByteArray block = file.read(start - from);
        // A short read, as when the file shrank meanwhile, gives up rather than join blocks with a
        // gap.
        if (block.size() != start - from) {
            return {};
        }
        blocks.prepend(block);
        start = from;
        for (qint64 at = block.size() - 1; at >= 0 && found < count; --at) {
            if (block[at] != '\n') {
                continue;
            }
            const qint64 feed = from + at;
            // A line counts when something lies between two feeds. In "a\n\nbc\n" with count 1,
            // the feed at 5 ends the file, and the feed at 2 gives 5 - 2 = 3, so the line starts
            // at 3.
            if (lineEnd - feed > 1) {
                ++found;
                firstLineStart = feed + 1;
            }
            lineEnd = feed;
        }
    }
    // No feed precedes the file's first line, so the scan cannot count it; it is taken in here.
    if (start == 0 && found < count) {
        firstLineStart = 0;
    }
    QList<QByteArray> lines;
    // The joined blocks begin at file offset start, hence the subtraction.
    const QByteArray kept = blocks.join().mid(firstLineStart - start);
    for (const QByteArray& line : kept.split('\n')) {
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    return lines.size() > count ? lines.mid(lines.size() - count) : lines;
}

}  // namespace platform
