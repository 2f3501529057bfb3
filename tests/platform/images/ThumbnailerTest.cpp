// Thumbnails of real files the tests make: a PNG scaled, the first page of a
// PDF drawn by pdftoppm, a video frame from ffmpegthumbnailer, the
// desktop's thumbnail cache read while it is current and passed over when
// stale, and the files that give none (truncated, noise, missing) within
// the tools' limit. Names that look like options stay file names.

#include "Platform/images/Thumbnailer.h"
#include "Platform/images/ThumbnailMaker.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;
using platform::ThumbnailMaker;

namespace {

// The two halves differ by 159 in red and in blue (0x3a is 58, 0xd9 is 217), so no tolerance used
// here, 24 or 40, can take one half for the other.
const QColor leftBlue(0x3a, 0x8f, 0xd9);
const QColor rightOrange(0xd9, 0x5f, 0x3a);

// Each channel is compared by itself and alpha is left out. The default of 24 leaves room for
// scaling and rendering; the video test asks for 40, as lossy compression shifts colours further.
bool nearColourOf(const QColor& a, const QColor& b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The CRC-32 that PNG asks for at the end of each chunk: bits taken lowest first, a start value of
// all ones, and the result inverted. With any of these changed, a PNG reader that checks the sum
// would reject the chunk.
std::uint32_t crc32(QByteArrayView bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast keeps a byte of 0x80 or more from being sign-extended, which would flip the
        // upper 24 bits too.
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - (crc & 1u) is all ones when the bit shifted out is 1 and zero otherwise, so the
            // polynomial is mixed in only for a 1 bit, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A PNG with tEXt chunks as the desktop's thumbnailers write them (Qt's own
// writer cannot keep a key holding "::").
QByteArray withText(const QImage& picture, const QList<std::pair<QByteArray, QByteArray>>& texts) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QByteArray chunks;
    for (const auto& [key, value] : texts) {
        // The body starts with the chunk's type because the checksum covers type and data but not
        // the length field. The stored length counts the data alone, hence the 4 taken off:
        // "Thumb::MTime", its zero byte and a 10-digit time make 23 bytes of data in a body of 27.
        const QByteArray body = "tEXt" + key + '\0' + value;
        QByteArray chunk(4, '\0');
        qToBigEndian<quint32>(quint32(body.size() - 4), chunk.data());
        chunk += body;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(crc32(body), crc.data());
        chunks += chunk + crc;
    }
    // After the signature (8 bytes) and the header chunk (25 bytes).
    return png.left(33) + chunks + png.mid(33);
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and a
// home of its own. The helpers write a file into that folder and hand back its full path, ready
// for ThumbnailMaker.
class Thumbnails : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    // A two-colour picture: leftBlue on the left, rightOrange on the right.
    QString png(const QString& name, QSize size) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(rightOrange);
        // The painter is a temporary, gone at the end of this statement, so the drawing is
        // finished before save() reads the picture.
        QPainter(&picture).fillRect(QRect(0, 0, size.width() / 2, size.height()), leftBlue);
        EXPECT_TRUE(picture.save(path(name), "PNG"));
        return path(name);
    }

    // A one-page A4 PDF, leftBlue on the left, rightOrange on the right.
    QString pdf(const QString& name) const {
        QPdfWriter writer(path(name));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With no margins the fills reach the edges of the sheet. Size and margins are set before
        // width() and height() are read, since both depend on them.
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        const QRect page(0, 0, writer.width(), writer.height());
        painter.fillRect(page, rightOrange);
        painter.fillRect(QRect(0, 0, page.width() / 2, page.height()), leftBlue);
        // Ends the drawing so the PDF is complete by the time a caller opens the path.
        painter.end();
        return path(name);
    }

    // Writes the content as it is, whatever the name's extension claims. The file is closed when
    // the function returns, so the caller finds all the bytes on disk.
    QString bytes(const QString& name, const QByteArray& content) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path(name);
    }

    testsupport::TempHome home;
    QTemporaryDir folder;
};

}  // namespace

TEST_F(Thumbnails, APictureIsScaledToFitTheAskedSize) {
    // The tighter side decides: 148/800 is 0.185 and 184/400 is 0.46, so both sides shrink by
    // 0.185 to 148 x 74. The pixels checked lie at half the height, 10 from either edge, well away
    // from where the colours meet.
    const std::optional<QImage> made = ThumbnailMaker::make(png(u"photo.png"_s, {800, 400}), {148, 184});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->size(), QSize(148, 74));
    EXPECT_TRUE(nearColourOf(made->pixelColor(10, 37), leftBlue));
    EXPECT_TRUE(nearColourOf(made->pixelColor(138, 37), rightOrange));
    // At 40 x 20 the picture already fits in 148 x 184 and must come back at its own size.
    const std::optional<QImage> small = ThumbnailMaker::make(png(u"small.png"_s, {40, 20}), {148, 184});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(40, 20)) << "never enlarged";
}

TEST_F(Thumbnails, APdfShowsItsFirstPageAndAVideoAFrame) {
    // A4 is 210 x 297 mm, so at a height of 184 it is about 130 wide: here the height is the limit
    // and the width stays under 148. The colours are read at a quarter and three quarters of the
    // real width, which may round either way.
    const std::optional<QImage> page = ThumbnailMaker::make(pdf(u"report.pdf"_s), {148, 184});
    ASSERT_TRUE(page) << "pdftoppm drew the page";
    EXPECT_LE(page->width(), 148);
    EXPECT_EQ(page->height(), 184) << "an A4 page is taller than wide";
    EXPECT_TRUE(nearColourOf(page->pixelColor(page->width() / 4, 92), leftBlue));
    EXPECT_TRUE(nearColourOf(page->pixelColor(3 * page->width() / 4, 92), rightOrange));

    const QString clip = path(u"clip.mp4"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_VIDEO_FIXTURE), clip));
    const std::optional<QImage> frame = ThumbnailMaker::make(clip, {148, 184});
    ASSERT_TRUE(frame) << "ffmpegthumbnailer drew a frame";
    // The clip is limited by its width instead, so the height is taken from the frame when
    // choosing the pixels.
    EXPECT_EQ(frame->width(), 148);
    EXPECT_TRUE(nearColourOf(frame->pixelColor(20, frame->height() / 2), leftBlue, 40));
    EXPECT_TRUE(nearColourOf(frame->pixelColor(128, frame->height() / 2), rightOrange, 40));
}

// A PDF saved without its extension is drawn as a PDF all the same.
TEST_F(Thumbnails, APdfWithoutItsExtensionShowsItsFirstPage) {
    const QString saved = path(u"report"_s);
    // Written under a .pdf name and then renamed, so the bytes are those of a proper PDF and only
    // the content is left to tell its type.
    ASSERT_TRUE(QFile::rename(pdf(u"download.pdf"_s), saved));
    const std::optional<QImage> page = ThumbnailMaker::make(saved, {148, 184});
    ASSERT_TRUE(page) << "pdftoppm drew the page";
    EXPECT_EQ(page->height(), 184);
    EXPECT_TRUE(nearColourOf(page->pixelColor(page->width() / 4, 92), leftBlue));
}

TEST_F(Thumbnails, NamesThatLookLikeOptionsStayFileNames) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"-o"_s));
    // The folder is named "-o", so the relative path as a whole begins like an option followed by
    // its value.
    pdf(u"-o/-singlefile.pdf"_s);
    const QString clip = path(u"--help.mp4"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_VIDEO_FIXTURE), clip));
    // Asked by names relative to the folder, each beginning with "-".
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const std::optional<QImage> page = ThumbnailMaker::make(u"-o/-singlefile.pdf"_s, {74, 92});
    const std::optional<QImage> frame = ThumbnailMaker::make(u"--help.mp4"_s, {74, 92});
    // The current folder belongs to the whole process. It is put back before the results are
    // checked, because a failed ASSERT leaves the test at once and later tests would then run from
    // a folder that has been deleted.
    ASSERT_TRUE(QDir::setCurrent(before));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->height(), 92);
    EXPECT_TRUE(frame);
}

TEST_F(Thumbnails, BrokenFilesGiveNoneWithinTheLimit) {
    const QByteArray whole = [&] {
        QFile file(pdf(u"whole.pdf"_s));
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a lambda that
        // returns bytes cannot do.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    // Forty bytes keep the PDF signature but lose the pages and the cross-reference table at the
    // end, so the file is recognised and then cannot be drawn.
    const QString truncated = bytes(u"truncated.pdf"_s, whole.left(40));
    QByteArray random(4096, Qt::Uninitialized);
    for (int i = 0; i < random.size(); ++i) {
        // A formula and not a random source, so each run sees the same bytes: 13, then 151, and so
        // on, between 0 and 250. The largest product, 4095 * 7919, still fits an int.
        random[i] = char((i * 7919 + 13) % 251);
    }
    const QString noise = bytes(u"noise.pdf"_s, random);
    const QString noisyVideo = bytes(u"noise.mp4"_s, random);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(ThumbnailMaker::make(truncated, {74, 92}, std::chrono::seconds(5)));
    EXPECT_FALSE(ThumbnailMaker::make(noise, {74, 92}, std::chrono::seconds(5)));
    EXPECT_FALSE(ThumbnailMaker::make(noisyVideo, {74, 92}, std::chrono::seconds(5)));
    // Three calls of at most 5 seconds make 15, with one second to spare. The steady clock is used
    // because a change of the system time cannot move it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(16)) << "each within its limit";
    EXPECT_FALSE(ThumbnailMaker::make(path(u"missing.png"_s), {74, 92}));
    EXPECT_FALSE(ThumbnailMaker::make(folder.path(), {74, 92})) << "a folder is no file";
    EXPECT_FALSE(ThumbnailMaker::make(bytes(u"notes.txt"_s, "just words"), {74, 92}));
}

TEST_F(Thumbnails, TheDesktopsCacheIsReadWhileCurrentAndPassedOverWhenStale) {
    const QString file = png(u"photo.png"_s, {400, 400});
    const QString absolute = QFileInfo(file).absoluteFilePath();
    // The entry's name is derived from the absolute path. The check below makes sure it lies in
    // the test's own home before anything is written, so the user's real cache is left alone.
    const QString entry = ThumbnailMaker::cachePath(absolute, u"normal"_s);
    ASSERT_TRUE(entry.startsWith(home.path())) << entry.toStdString();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
    // The entry is plain green, a colour the photo doesn't have, so one pixel tells whether a
    // thumbnail came from the cache or from the file. Opening for writing empties the old entry,
    // so a second call replaces the first.
    const auto writeEntry = [&](qint64 modified) {
        QImage green(128, 128, QImage::Format_RGB32);
        green.fill(Qt::green);
        const QByteArray png = withText(green, {{"Thumb::URI", QUrl::fromLocalFile(absolute).toEncoded()},
                                                {"Thumb::MTime", QByteArray::number(modified)}});
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
    };
    // Whole seconds, the unit in which Thumb::MTime keeps the time of the original.
    const qint64 modified = QFileInfo(file).lastModified().toSecsSinceEpoch();

    writeEntry(modified);
    std::optional<QImage> made = ThumbnailMaker::make(file, {74, 92});
    ASSERT_TRUE(made);
    EXPECT_TRUE(nearColourOf(made->pixelColor(37, 37), Qt::green)) << "the current entry is used";

    // Only the time differs from the entry accepted above, by a minute, so nothing else can be the
    // reason for passing it over. The blue pixel shows that the thumbnail was made from the photo
    // again.
    writeEntry(modified - 60);
    made = ThumbnailMaker::make(file, {74, 92});
    ASSERT_TRUE(made);
    EXPECT_TRUE(nearColourOf(made->pixelColor(10, 37), leftBlue)) << "a stale entry is passed over";
}

TEST_F(Thumbnails, TheThumbnailerAnswersOnItsOwnThreadByTicket) {
    platform::Thumbnailer thumbnailer;
    QSignalSpy made(&thumbnailer, &platform::Thumbnailer::made);
    const quint64 picture = thumbnailer.request(png(u"photo.png"_s, {200, 100}), {74, 92});
    const quint64 missing = thumbnailer.request(path(u"gone.pdf"_s), {74, 92});
    EXPECT_NE(picture, missing);
    // Both answers have to be in before they are looked at. They may come in either order, so each
    // is matched by its ticket, the signal's first argument.
    ASSERT_TRUE(testsupport::runUntil([&] { return made.size() == 2; }));
    for (const QList<QVariant>& answer : made) {
        const QImage shown = answer.at(1).value<QImage>();
        if (answer.at(0).toULongLong() == picture) {
            // 200 x 100 in 74 x 92 is limited by its width and becomes 74 x 37. The missing file
            // is answered too, with a null image, so a caller is never left waiting for its
            // ticket.
            EXPECT_EQ(shown.size(), QSize(74, 37));
        } else {
            EXPECT_EQ(answer.at(0).toULongLong(), missing);
            EXPECT_TRUE(shown.isNull());
        }
    }
}
