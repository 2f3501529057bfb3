// The texts of a file transfer's row and the name tests a host watches
// folders with.

#include "HelvaneKit/project/TransferFormat.h"
#include "HelvaneKit/project/Transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Direction = TransferDirection;

// Each transfer starts and last changes at this instant, and each row's "now" is an offset from
// it, so idle time equals the row's offset exactly. No clock is read, and the trailing Z makes it
// UTC, so the machine's time zone plays no part.
const QDateTime tenOClock = QDateTime::fromString(QStringLiteral("2025-03-14T10:00:00Z"), Qt::ISODate);

// Leaves the service, byte counts, fraction, speed and time left at their defaults; a case sets
// just the fields it is about and so shows what each one adds to the texts.
Transfer transferOf(Direction direction, Transfer::State state = Transfer::State::active()) {
    Transfer transfer;
    transfer.id = QStringLiteral("t1");
    transfer.name = QStringLiteral("report.pdf");
    transfer.direction = direction;
    transfer.state = std::move(state);
    transfer.started = tenOClock;
    transfer.lastChange = tenOClock;
    transfer.fileURL = QUrl::fromLocalFile(QStringLiteral("/home/me/Downloads/report.pdf"));
    return transfer;
}

}  // namespace

// Units step by 1000: KB has no decimals, MB up to one, GB and TB up to two, with trailing zeros
// dropped. Rounding comes before the choice of unit, so 999'500 becomes 1000 KB and therefore "1
// MB". Halves go away from zero: 1'250'000 gives 1.3 MB. 1'005'000'000 must give 1.01 although the
// double nearest 1.005 lies just below it. The lowest qint64 has no positive counterpart, so its
// magnitude can't be had by plain negation, and -1 must not read "-0 KB".
TEST(TransferFormat, Bytes) {
    const std::vector<std::pair<qint64, const char*>> rows{
        {0, "0 KB"},
        {1, "0 KB"},
        {499, "0 KB"},
        {500, "1 KB"},
        {1'500, "2 KB"},
        {999'499, "999 KB"},
        {999'500, "1 MB"},
        {1'250'000, "1.3 MB"},
        {1'240'000, "1.2 MB"},
        {2'000'000, "2 MB"},
        {999'949'999, "999.9 MB"},
        {999'950'000, "1 GB"},
        {1'005'000'000, "1.01 GB"},
        {1'500'000'000, "1.5 GB"},
        {3'000'000'000'000, "3 TB"},
        {1'234'560'000'000'000, "1234.56 TB"},
        {std::numeric_limits<qint64>::max(), "9223372.04 TB"},
        {-2'000, "-2 KB"},
        {-1, "0 KB"},
        {std::numeric_limits<qint64>::min(), "-9223372.04 TB"},
    };
    for (const auto& [count, text] : rows) {
        EXPECT_EQ(TransferFormat::bytes(count), QString::fromUtf8(text)) << count;
    }
}

TEST(TransferFormat, PercentAndDuration) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Percentages are cut, not rounded: 0.999 gives 99%, so 100% appears just when the fraction
    // reaches 1. NaN, the infinities and 1e300 need handling before the conversion to an integer,
    // which is undefined in C++ for values that don't fit.
    const std::vector<std::pair<double, const char*>> percents{
        {0, "0%"},    {0.5, "50%"}, {0.999, "99%"},     {1, "100%"},       {1.7, "100%"},
        {-0.2, "0%"}, {nan, "0%"},  {infinity, "100%"}, {-infinity, "0%"}, {1e300, "100%"},
    };
    for (const auto& [fraction, text] : percents) {
        EXPECT_EQ(TransferFormat::percent(fraction), QString::fromUtf8(text)) << fraction;
    }
    // Seconds are rounded first, so 59.5 becomes 60 and reads "1 min". Below an hour, minutes are
    // rounded too: 90 s is 1.5 and gives 2, and 3'599 s gives "60 min". From an hour on, spare
    // seconds are cut: 7'325 s is 2 h and 125 s, hence "2 h 2 min". Huge values share one capped
    // text, the one that 2^53 seconds (2501999792983 h 36 min 32 s) comes to.
    const std::vector<std::pair<double, const char*>> durations{
        {0, "0 s"},
        {-5, "0 s"},
        {0.4, "0 s"},
        {0.5, "1 s"},
        {59.4, "59 s"},
        {59.5, "1 min"},
        {89, "1 min"},
        {90, "2 min"},
        {3'599, "60 min"},
        {3'600, "1 h 0 min"},
        {3'659, "1 h 0 min"},
        {7'325, "2 h 2 min"},
        {nan, "0 s"},
        {-infinity, "0 s"},
        {infinity, "2501999792983 h 36 min"},
        {1e300, "2501999792983 h 36 min"},
    };
    for (const auto& [seconds, text] : durations) {
        EXPECT_EQ(TransferFormat::duration(seconds), QString::fromUtf8(text)) << seconds;
    }
}

TEST(TransferFormat, PartialDownloadsCloudFoldersAndHousekeeping) {
    using Partial = TransferFormat::Partial;
    EXPECT_EQ(TransferFormat::partial(u"film.mp4.crdownload"), (Partial{"film.mp4", "Chrome"}));
    EXPECT_EQ(TransferFormat::partial(u"film.mp4.part"), (Partial{"film.mp4", "Firefox"}));
    EXPECT_EQ(TransferFormat::partial(u"film.mp4.download"), (Partial{"film.mp4", "Safari"}));
    // Just the last suffix is taken off and names the browser; the inner one stays part of the
    // file name.
    EXPECT_EQ(TransferFormat::partial(u"film.mp4.crdownload.part"), (Partial{"film.mp4.crdownload", "Firefox"}));
    // A bare suffix leaves no file name, so it is no partial download. Matching is also
    // case-sensitive, as the ".PART" name below shows.
    EXPECT_EQ(TransferFormat::partial(u".part"), std::nullopt);
    EXPECT_EQ(TransferFormat::partial(u"film.mp4"), std::nullopt);
    EXPECT_EQ(TransferFormat::partial(u"film.PART"), std::nullopt);

    using Cloud = TransferFormat::Cloud;
    // Each row pairs a path with the service and the root folder expected for it. Under
    // Library/CloudStorage the next piece names the service up to its first hyphen, while the root
    // keeps the whole piece: "Box-Box" gives "Box" with a root ending in "Box-Box". A piece must
    // follow CloudStorage and "Library" must stand right before it, in that exact case. Otherwise
    // the Library/Mobile Documents test decides, and its root stops at that folder, not at the app
    // folder below it. A folder merely called Dropbox is no match.
    const std::vector<std::pair<const char*, std::optional<Cloud>>> paths{
        {"/Users/me/Library/CloudStorage/GoogleDrive-me@example.com/My Drive/a.txt",
         Cloud{"Google Drive", "/Users/me/Library/CloudStorage/GoogleDrive-me@example.com"}},
        {"/Users/me/Library/CloudStorage/OneDrive-Personal/a.txt",
         Cloud{"OneDrive", "/Users/me/Library/CloudStorage/OneDrive-Personal"}},
        {"/Users/me/Library/CloudStorage/Dropbox/a.txt", Cloud{"Dropbox", "/Users/me/Library/CloudStorage/Dropbox"}},
        {"/Users/me/Library/CloudStorage/iCloudDrive-x/a",
         Cloud{"iCloud Drive", "/Users/me/Library/CloudStorage/iCloudDrive-x"}},
        {"/Users/me/Library/CloudStorage/Box-Box/a.txt", Cloud{"Box", "/Users/me/Library/CloudStorage/Box-Box"}},
        {"/Users/me/Library/CloudStorage/pCloud/a.txt", Cloud{"pCloud", "/Users/me/Library/CloudStorage/pCloud"}},
        {"/Users/me/Library/Mobile Documents/com~apple~CloudDocs/a.txt",
         Cloud{"iCloud Drive", "/Users/me/Library/Mobile Documents"}},
        // The last piece is "CloudStorage": on to the iCloud test.
        {"/Users/me/Library/CloudStorage", std::nullopt},
        {"/Users/me/Library/Mobile Documents/x/Library/CloudStorage",
         Cloud{"iCloud Drive", "/Users/me/Library/Mobile Documents"}},
        {"/Users/me/Other/CloudStorage/Dropbox/a.txt", std::nullopt},
        {"/Users/me/Other/CloudStorage/Dropbox/Library/Mobile Documents/a",
         Cloud{"iCloud Drive", "/Users/me/Other/CloudStorage/Dropbox/Library/Mobile Documents"}},
        {"CloudStorage/Dropbox", std::nullopt},
        {"/Users/me/library/CloudStorage/Dropbox", std::nullopt},
        {"/home/me/Dropbox/a.txt", std::nullopt},
        {"/home/me/.local/share/Trash/a", std::nullopt},
    };
    for (const auto& [path, cloud] : paths) {
        EXPECT_EQ(TransferFormat::cloud(QString::fromUtf8(path)), cloud) << path;
    }

    // The rules seen here are a leading dot, a leading "~$", the ending ".tmp", and the exact name
    // "Icon" plus carriage return, which macOS uses for custom folder icons.
    for (const char* name : {".DS_Store", ".hidden", "~$report.docx", "draft.tmp", "Icon\r", "."}) {
        EXPECT_TRUE(TransferFormat::isHousekeeping(QString::fromUtf8(name))) << name;
    }
    // Near misses, one for each way a rule could be too loose: another case, "Icon" without its
    // carriage return or with more after it, "~$" in the middle, and "tmp" without a dot or with a
    // longer ending.
    for (const char* name : {"draft.TMP", "Icon", "Icon\r\n", "report~$.docx", "tmp", "a.tmpx"}) {
        EXPECT_FALSE(TransferFormat::isHousekeeping(QString::fromUtf8(name))) << name;
    }
}

TEST(Transfer, HeadingsLinesAndHints) {
    // Only the line takes the row's time; heading and hint depend on the transfer alone, so a
    // stall can't change them.
    struct Row {
        const char* name;
        Transfer transfer;
        QDateTime now;
        const char* heading;
        const char* line;
        const char* hint;
    };
    std::vector<Row> rows;
    // The transfer is taken by value, so each row keeps a snapshot and the blocks below can go on
    // changing the same object. Scaling to milliseconds before the cast keeps fractions such as
    // 59.9 s.
    const auto add = [&](const char* name, Transfer transfer, double secondsLater, const char* heading,
                         const char* line, const char* hint) {
        rows.push_back(
            {name, std::move(transfer), tenOClock.addMSecs(qint64(secondsLater * 1000)), heading, line, hint});
    };
    {
        Transfer t = transferOf(Direction::download);
        t.via = QStringLiteral("Chrome");
        add("a download that has not started", t, 0, "Downloading · Chrome", "Starting…", "↓");
        // Ten idle minutes are well past the stall limit, but a transfer without any progress
        // still counts as starting.
        add("nothing arrived is never stalled", t, 600, "Downloading · Chrome", "Starting…", "↓");
        t.state = Transfer::State::failed(QStringLiteral("disk full"));
        add("failed keeps the running heading", t, 0, "Downloading · Chrome", "Failed: disk full", "↓");
    }
    {
        Transfer t = transferOf(Direction::download, Transfer::State::done());
        // A total of 0 is a known total and wins over the 5'000 bytes done; the choice depends on
        // whether the total is present, not on whether it is non-zero.
        t.bytesTotal = 0;
        t.bytesDone = 5'000;
        add("done with a zero total shows it", t, 0, "Downloaded", "Done · 0 KB", "↓");
        t.bytesTotal.reset();
        add("done without a total shows the bytes", t, 0, "Downloaded", "Done · 5 KB", "↓");
        t.via = QStringLiteral("Firefox");
        // A finished transfer shows its fraction in the hint but not in the line.
        t.fraction = 1;
        add("done with a browser", t, 0, "Downloaded · Firefox", "Done · 5 KB", "↓100%");
    }
    {
        Transfer t = transferOf(Direction::driveUpload, Transfer::State::done());
        add("an upload done with no size", t, 0, "To the cloud", "Uploaded", "↑");
        t.via = QStringLiteral("Google Drive");
        t.bytesDone = 2'000'000;
        add("an upload done with its bytes", t, 0, "To Google Drive", "Uploaded · 2 MB", "↑");
    }
    {
        Transfer t = transferOf(Direction::driveDownload);
        add("from the cloud, nothing yet", t, 0, "From the cloud", "Downloading…", "↓");
        t.queued = true;
        add("queued without a service", t, 0, "From the cloud", "Waiting for the drive", "↓");
        t.via = QStringLiteral("Dropbox");
        add("queued", t, 0, "From Dropbox", "Waiting for Dropbox", "↓");
        // The transfer is still marked queued here, yet the line shows the bytes: the waiting text
        // holds only until something has arrived.
        t.bytesDone = 1'500'000;
        add("bytes without a total", t, 0, "From Dropbox", "1.5 MB", "↓");
        t.bytesTotal = 4'000'000;
        add("bytes of a total", t, 0, "From Dropbox", "1.5 MB of 4 MB", "↓");
        // A fraction takes the place of the byte counts, and 0.375 is cut to 37% in both line and
        // hint.
        t.fraction = 0.375;
        add("a fraction shows alone", t, 0, "From Dropbox", "37%", "↓37%");
        t.speed = 1'500.9;
        t.eta = 125;
        add("speed and time left", t, 0, "From Dropbox", "37% · 2 KB/s · 2 min left", "↓37%");
        add("59.9 s idle is not stalled", t, 59.9, "From Dropbox", "37% · 2 KB/s · 2 min left", "↓37%");
        // The limit is inclusive: 59.9 s still shows speed and time left, 60 s replaces both with
        // the idle time.
        add("60 s idle is stalled", t, 60, "From Dropbox", "37% · No progress for 1 min", "↓37%");
        // With no fraction, the stall text stands alone even though 1.5 MB of 4 MB is known. 3'700
        // s is one hour and 100 s, so "1 h 1 min".
        t.fraction.reset();
        add("stalled without a fraction", t, 3'700, "From Dropbox", "No progress for 1 h 1 min", "↓");
    }
    {
        Transfer t = transferOf(Direction::driveUpload);
        t.speed = 0;
        t.eta = 30;
        add("a speed of 0 is not shown", t, 0, "To the cloud", "30 s left", "↑");
        t.speed = -10;
        add("a negative speed is not shown", t, 0, "To the cloud", "30 s left", "↑");
        // NaN and infinity count as absent, which leaves nothing to show but the plain
        // "Uploading…".
        t.speed = std::numeric_limits<double>::quiet_NaN();
        t.eta = std::numeric_limits<double>::infinity();
        add("a speed and a time that are no numbers are absent", t, 0, "To the cloud", "Uploading…", "↑");
        // 1e300 is finite and so is shown, capped at the same largest values as in the bytes and
        // duration tables.
        t.speed = 1e300;
        t.eta = 1e300;
        add("huge speed and time", t, 0, "To the cloud", "9223372.04 TB/s · 2501999792983 h 36 min left", "↑");
        t.speed = std::numeric_limits<double>::infinity();
        t.eta = -std::numeric_limits<double>::infinity();
        // Unlike speed and time left, a NaN fraction still counts as present and reads 0%.
        t.fraction = std::numeric_limits<double>::quiet_NaN();
        add("a fraction that is no number", t, 0, "To the cloud", "0%", "↑0%");
    }
    for (const Row& row : rows) {
        EXPECT_EQ(row.transfer.heading(), QString::fromUtf8(row.heading)) << row.name;
        EXPECT_EQ(row.transfer.line(row.now), QString::fromUtf8(row.line)) << row.name;
        EXPECT_EQ(row.transfer.hint(), QString::fromUtf8(row.hint)) << row.name;
    }
    // Ties the constant to the 59.9 s and 60 s rows above, which must move with it.
    EXPECT_EQ(Transfer::stalledAfter, std::chrono::seconds(60));
}

TEST(Transfer, DirectionsByTheirNames) {
    // Names must survive the way there and back for each direction; the literal check below also
    // pins one spelling, which a round trip alone would not notice changing.
    for (Direction direction : {Direction::download, Direction::driveDownload, Direction::driveUpload}) {
        EXPECT_EQ(Transfer::directionNamed(Transfer::directionName(direction)), direction);
    }
    EXPECT_EQ(Transfer::directionName(Direction::driveDownload), "driveDownload");
    EXPECT_EQ(Transfer::directionNamed(u"upload"), std::nullopt);
    // The reason is part of a failed state's equality, so a new reason counts as a change of
    // state.
    EXPECT_NE(Transfer::State::failed(QStringLiteral("a")), Transfer::State::failed(QStringLiteral("b")));
    EXPECT_EQ(Transfer::State::failed(QStringLiteral("a")), Transfer::State::failed(QStringLiteral("a")));
}
