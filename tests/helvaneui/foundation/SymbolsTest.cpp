// The symbol registry: every symbol the code names has an icon, and icons
// draw in the colour they are given.

#include "HelvaneUI/foundation/SymbolImage.h"
#include "HelvaneUI/foundation/SymbolRegistry.h"
#include "support/WarningGuard.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Symbol names written in the code: `symbolName("...")` in C++, and in QML
// a `symbol: "..."` binding or a Symbol's `name: "..."`.
QMap<QString, QString> symbolsUsedInSources() {
    const QRegularExpression cpp(QStringLiteral(R"re(symbolName\("([^"]+)"\))re"));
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
                const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
                used.insert(name, path);
            }
        }
    }
    return used;
}

}  // namespace

TEST(Symbols, EverySymbolNamedInTheCodeHasAnIcon) {
    const QMap<QString, QString> used = symbolsUsedInSources();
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
                tinted = colour.alpha() == 255 && colour.red() == 200 && colour.green() == 30 && colour.blue() == 60;
            }
        }
        EXPECT_TRUE(tinted) << qPrintable(name);
    }
}

TEST(Symbols, AnUnknownNameHasNoIcon) {
    EXPECT_FALSE(SymbolRegistry::shared().hasIcon("no.such.symbol"));
    EXPECT_TRUE(SymbolRegistry::shared().tintedSvg("no.such.symbol", Qt::white).isEmpty());
    EXPECT_TRUE(SymbolRegistry::shared().tintedSvg("xmark", QColor(255, 255, 255, 128)).contains("opacity=\"0.5"));
}

TEST(Symbols, DrawingAnUnknownNameWarns) {
    testsupport::ExpectWarning unknown("No icon for the symbol \"stop.fil\"");
    SymbolImage image;
    image.setName("stop.fil");
    EXPECT_FALSE(image.known());
    EXPECT_EQ(unknown.seen(), 1);
    image.setName("stop.fill");
    EXPECT_TRUE(image.known());
}
