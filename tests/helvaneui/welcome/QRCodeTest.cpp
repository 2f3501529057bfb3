// The pairing QR code read back by an independent decoder (zbarimg): a real
// pairing link and a text beyond ASCII, eight pixels a module, and sharp
// module edges when drawn at 120 x 120.

#include "HelvaneKit/link/PairingLink.h"
#include "HelvaneUI/welcome/QRCodeImage.h"

#include "OffscreenWindow.h"

#include "support/Artefacts.h"

#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What zbarimg reads in the code, drawn with a quiet zone around it.
QString decoded(const QImage& code) {
    // The folder and the picture in it are removed when this function returns, so the decoder has
    // to be done by then.
    QTemporaryDir folder;
    // Four modules of white on each side, the quiet zone a reader needs to find the code. At eight
    // pixels a module that is 32 pixels, and the image grows by 64 both ways.
    const int margin = 4 * qrcode::pixelsPerModule;
    QImage framed(code.width() + 2 * margin, code.height() + 2 * margin, QImage::Format_Grayscale8);
    framed.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the drawing is finished before
    // the image is saved.
    QPainter(&framed).drawImage(margin, margin, code);
    const QString path = folder.filePath(QStringLiteral("code.png"));
    EXPECT_TRUE(framed.save(path));
    QProcess zbar;
    // Error output is kept apart, so a message from the decoder cannot get mixed into the decoded
    // text.
    zbar.setProcessChannelMode(QProcess::SeparateChannels);
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    zbar.closeWriteChannel();
    EXPECT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().toStdString();
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    // The decoder ends its output with a line break. One character is taken off and no more, so a
    // break that belonged to the payload would still show up in the comparison.
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text;
}

// The secret is new on each call, so a test has to keep the link it got and compare with that.
// ASSERT macros need a void function; a failed link is therefore reported by EXPECT and comes back
// empty, which stops the caller at its own check of the prefix.
QString realPairingLink() {
    EnrollmentChallenge offer;
    offer.challengeId = QStringLiteral("ch_7f3a9c21");
    offer.nonce = QStringLiteral("q83vEjRWeJASNFZ4kBI0VniQEjRWeJASNFZ4kBI0Vng=");
    offer.mode = QStringLiteral("offer");
    offer.expiresAt = QDateTime::fromSecsSinceEpoch(1800000600, Qt::UTC);
    const auto link = PairingLink::fromOffer(QUrl(QStringLiteral("https://relay.example.com")), offer,
                                             QStringLiteral("bWFjLWtleS1ieXRlcw=="), QStringLiteral("aHBrZS1rZXk="),
                                             QStringLiteral("dev_42"), PairingLink::newSecret());
    EXPECT_TRUE(link.has_value());
    return link ? link->url().toString(QUrl::FullyEncoded) : QString();
}

}  // namespace

TEST(QRCode, AnIndependentDecoderReadsExactlyThePayload) {
    const QString link = realPairingLink();
    ASSERT_TRUE(link.startsWith(QStringLiteral("helvane://pair?v=2&")));
    // The second text takes several bytes for some characters, so it comes back intact only if the
    // code carries UTF-8.
    for (const QString& payload : {link, QStringLiteral("Grüße aus Köln · 東京 ✓")}) {
        SCOPED_TRACE(payload.toStdString());
        const auto image = qrcode::makeImage(payload);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(decoded(*image), payload);
    }
}

TEST(QRCode, EightPixelsAModuleAndAPictureKeptByPayload) {
    const auto image = qrcode::makeImage(QStringLiteral("helvane-enroll:ch_1:bm9uY2U="));
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width(), image->height());
    ASSERT_EQ(image->width() % 8, 0);
    // The image is the bare code with no white border, so its width divides into modules directly.
    // 21 modules, or 168 pixels, is version 1, and 25 is version 2.
    const int modules = image->width() / 8;
    EXPECT_GE(modules, 21) << "at least a version 1 code";
    EXPECT_EQ((modules - 17) % 4, 0) << "a QR code's side is 17 + 4 × version modules";
    for (int my = 0; my < modules; ++my) {
        for (int mx = 0; mx < modules; ++mx) {
            // The top-left pixel of a module stands for the other 63: any that differs means an
            // edge off the grid of eight.
            const QRgb first = image->pixel(mx * 8, my * 8);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    ASSERT_EQ(image->pixel(mx * 8 + x, my * 8 + y), first) << "module " << mx << ", " << my;
                }
            }
        }
    }
    EXPECT_EQ(image->pixelColor(0, 0), QColor(Qt::black)) << "the finder pattern's corner";
    // Equal cache keys mean that both images share the same pixel data. A second image drawn alike
    // would have a key of its own.
    const auto again = qrcode::makeImage(QStringLiteral("helvane-enroll:ch_1:bm9uY2U="));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->cacheKey(), image->cacheKey()) << "the same picture, not made anew";
}

TEST(QRCode, AnEmptyPayloadHasNoCode) {
    EXPECT_FALSE(qrcode::makeImage(QString()).has_value());
    // Even digits, the densest content, stop at 7089 characters in the largest code, so 8000
    // letters cannot fit.
    EXPECT_FALSE(qrcode::makeImage(QString(8000, u'x')).has_value()) << "more than a code can carry";
}

TEST(QRCode, DrawnAt120TheModulesStaySharp) {
    OffscreenWindow scene("QRCodeView { objectName: \"code\"; x: 10; y: 10; width: 120; height: 120;"
                          " payload: \"helvane-enroll:ch_1:bm9uY2U=\" }\n"
                          "QRCodeView { objectName: \"none\"; x: 150; y: 10; width: 120; height: 120 }",
                          280, 140, {});
    const QImage picture = scene.grab();
    EXPECT_TRUE(picture.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-welcome"),
        OffscreenWindow::drawsWithOpenGL() ? QStringLiteral("qr-opengl") : QStringLiteral("qr-software"))));
    int dark = 0;
    // The scan leaves out 8 pixels at each edge of the view and covers 18 to 121 both ways, 104 x
    // 104 pixels. Smoothing at a module's edge would give a grey between 8 and 247 and fail.
    for (int y = 10 + 8; y < 10 + 112; ++y) {
        for (int x = 10 + 8; x < 10 + 112; ++x) {
            const int grey = qGray(picture.pixel(x, y));
            ASSERT_TRUE(grey < 8 || grey > 247) << "a blurred pixel at " << x << ", " << y << ": " << grey;
            dark += grey < 8;
        }
    }
    // At least a quarter, more than 2704 pixels, must be dark. A blank white view would pass the
    // sharpness check above.
    EXPECT_GT(dark, 104 * 104 / 4) << "the code is drawn";
    // Both views hold the label whether it shows or not, so visibility is compared and not
    // presence. The first entry belongs to the view with a payload.
    const QList<QQuickItem*> unavailable =
        drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("qrUnavailable"));
    ASSERT_EQ(unavailable.size(), 2);
    EXPECT_FALSE(unavailable[0]->isVisible());
    EXPECT_TRUE(unavailable[1]->isVisible()) << "no payload, no code";
    EXPECT_EQ(unavailable[1]->property("text").toString(), QStringLiteral("QR unavailable"));
}
