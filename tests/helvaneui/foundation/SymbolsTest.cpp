// The symbol registry: every symbol the code names has an icon, and icons
// draw in the colour they are given.

#include "HelvaneUI/foundation/SymbolImage.h"
#include "HelvaneUI/foundation/SymbolRegistry.h"
#include "support/WarningGuard.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Symbol names written in the code: `symbolName("...")` in C++, and in QML
// a `symbol: "..."` binding or a Symbol's `name: "..."`.
QMap<QString, QString> symbolsUsedInSources() {
    // The quoted name must be the whole argument, so a name put together at run time is not found
    // by this pattern.
    const QRegularExpression cpp(QStringLiteral(R"re(symbolName\("([^"]+)"\))re"));
    // Each alternative has its own capture group, so a match fills either group 1 or group 2. The
    // second may run over several lines but stops at the first closing brace, so it cannot pick up
    // the name of a later element.
    const QRegularExpression qml(QStringLiteral(R"re(\bsymbol:\s*"([^"]+)"|Symbol\s*\{[^}]*?\bname:\s*"([^"]+)")re"));
    QMap<QString, QString> used;
    for (const char* folder : {"HelvaneUI", "Cuewell"}) {
        QDirIterator files(QStringLiteral(TAVRO_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            const QRegularExpression& pattern = path.endsWith(QLatin1String(".qml")) ? qml : cpp;
            for (const auto& match : pattern.globalMatch(text)) {
                // Group 2 is read only for a QML match of the second alternative; the C++ pattern
                // has group 1 alone, which is never empty.
                const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
                // Inserting again replaces the value, so a name used in several files appears
                // once, with the file read last as its place.
                used.insert(name, path);
            }
        }
    }
    return used;
}

}  // namespace

TEST(Symbols, EverySymbolNamedInTheCodeHasAnIcon) {
    const QMap<QString, QString> used = symbolsUsedInSources();
    // Without this floor a scan that found nothing would leave the loop below empty and the test
    // would pass.
    ASSERT_GE(used.size(), 15) << "the page symbols at least are found";
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        EXPECT_TRUE(SymbolRegistry::shared().hasIcon(it.key()))
            << "\"" << qPrintable(it.key()) << "\" used in " << qPrintable(it.value()) << " has no icon";
    }
}

TEST(Symbols, EveryIconDrawsInItsTint) {
    const QColor tint(200, 30, 60);
    const QStringList names = SymbolRegistry::shared().names();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const QImage image = SymbolRegistry::shared().render(name, tint, QSize(32, 32));
        bool tinted = false;
        for (int y = 0; y < image.height() && !tinted; ++y) {
            for (int x = 0; x < image.width() && !tinted; ++x) {
                const QColor colour = image.pixelColor(x, y);
                // One fully opaque pixel of the exact tint is enough. Pixels on an outline's edge
                // are partly transparent, so they are not counted, and both loops stop at the
                // first hit.
                tinted = colour.alpha() == 255 && colour.red() == 200 && colour.green() == 30 && colour.blue() == 60;
            }
        }
        EXPECT_TRUE(tinted) << qPrintable(name);
    }
}

TEST(Symbols, AnUnknownNameHasNoIcon) {
    EXPECT_FALSE(SymbolRegistry::shared().hasIcon("no.such.symbol"));
    EXPECT_TRUE(SymbolRegistry::shared().tintedSvg("no.such.symbol", Qt::white).isEmpty());
    // An alpha of 128 out of 255 is about 0.502. The searched text has no closing quote, so
    // further digits may follow "0.5".
    EXPECT_TRUE(SymbolRegistry::shared().tintedSvg("xmark", QColor(255, 255, 255, 128)).contains("opacity=\"0.5"));
}

TEST(Symbols, DrawingAnUnknownNameWarns) {
    // The expectation is set up before the name, so it sees the warning as it is raised. Asking
    // known() afterwards adds no second one, which is why the count is exactly 1.
    testsupport::ExpectWarning unknown("No icon for the symbol \"stop.fil\"");
    SymbolImage image;
    image.setName("stop.fil");
    EXPECT_FALSE(image.known());
    EXPECT_EQ(unknown.seen(), 1);
    // The same object recovers once it is given a name that has an icon.
    image.setName("stop.fill");
    EXPECT_TRUE(image.known());
}

namespace {

QImage drawn(const QByteArray& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the alpha measurements and picture comparisons need a
    // clear ground.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image;
}

// A line thinner than a pixel cannot cover one completely, so the highest alpha tells how thick
// the lines are. An image with nothing drawn gives 0.
int strongestAlpha(const QImage& image) {
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            strongest = std::max(strongest, image.pixelColor(x, y).alpha());
        }
    }
    return strongest;
}

}  // namespace

TEST(Symbols, ALeastLineWidthThickensOnlyThinnerOutlines) {
    const SymbolRegistry& symbols = SymbolRegistry::shared();
    // A check mark 9 pixels wide: the icon set's lines are 0.75 pixels, a
    // bold one's at least 1.5.
    const QImage thin = drawn(symbols.tintedSvg("checkmark", Qt::black), 9);
    // The least width is a fraction of the icon's size: 1.5 / 9 drawn at 9 pixels is 1.5 pixels,
    // enough to fill some pixel to 255. The plain 0.75 pixel line covers about three quarters of
    // one, near 191, hence the limit of 200.
    const QImage bold = drawn(symbols.tintedSvg("checkmark", Qt::black, 1.5 / 9), 9);
    EXPECT_LT(strongestAlpha(thin), 200);
    EXPECT_EQ(strongestAlpha(bold), 255);
    // At 9 pixels 0.05 is 0.45 pixels, below the 0.75 the lines already have, so even the SVG text
    // must come out the same.
    EXPECT_EQ(symbols.tintedSvg("checkmark", Qt::black, 0.05), symbols.tintedSvg("checkmark", Qt::black))
        << "lines already wider than the least are kept";
    // Here the drawn pictures are compared, not the SVG text, so only a visible difference fails.
    EXPECT_EQ(drawn(symbols.tintedSvg("circle.fill", Qt::black, 0.25), 9),
              drawn(symbols.tintedSvg("circle.fill", Qt::black), 9))
        << "a filled icon has no line to widen";
}
