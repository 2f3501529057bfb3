/*
 * Maps symbol names to bundled SVG files and draws them in a requested tint. The shared registry
 * fills its name table once, at construction; from then on the table is only read, so lookups take
 * no lock. Rendering first gets the icon's ink bounds to place it, then asks for a tinted SVG
 * whose lines suit the placed size. The measured bounds are the one state that changes later, and
 * a mutex guards them.
 */
#include "HelvaneUI/foundation/SymbolRegistry.h"

#include "HelvaneUI/foundation/FoundationLogging.h"
#include "HelvaneUI/foundation/SymbolInk.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

const char* const tablePath = ":/symbols/Symbols.tsv";
const char* const iconFolder = ":/symbols/icons/";

// An outline icon sets its line width once, on its root element; its
// coordinates run over the view box. A filled icon has no line to widen.
void widenLines(QByteArray& svg, double leastLine) {
    const qsizetype rootStart = svg.indexOf("<svg");
    const qsizetype rootEnd = svg.indexOf('>', rootStart);
    // A missing root tag, or one without an end, leaves the SVG as it was.
    if (rootStart < 0 || rootEnd < 0) {
        return;
    }
    QString root = QString::fromUtf8(svg.mid(rootStart, rootEnd - rootStart));
    static const QRegularExpression lineWidth(QStringLiteral(R"re(\bstroke-width="([0-9.]+)")re"));
    static const QRegularExpression viewBox(QStringLiteral(R"re(\bviewBox="[-0-9.]+ [-0-9.]+ ([0-9.]+) [0-9.]+")re"));
    const QRegularExpressionMatch line = lineWidth.match(root);
    const QRegularExpressionMatch box = viewBox.match(root);
    if (!line.hasMatch() || !box.hasMatch()) {
        return;
    }
    // Turns the share into view box units: 0.1 in a box 24 wide gives 2.4, so a line of 2 is
    // widened and one of 3 stays.
    const double least = leastLine * box.captured(1).toDouble();
    if (line.captured(1).toDouble() >= least) {
        return;
    }
    root.replace(line.capturedStart(0), line.capturedLength(0),
                 QStringLiteral("stroke-width=\"%1\"").arg(least, 0, 'g', 4));
    svg.replace(rootStart, rootEnd - rootStart, root.toUtf8());
}

}  // namespace

const SymbolRegistry& SymbolRegistry::shared() {
    // Built on the first call; the language makes that safe when several threads make it at once.
    static const SymbolRegistry registry;
    return registry;
}

SymbolRegistry::SymbolRegistry() {
    QFile table(QString::fromLatin1(tablePath));
    // Without a table the registry stays empty, and no name has an icon.
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcFoundation, "The symbol table is missing from the program's resources");
        return;
    }
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        // Lines without exactly two filled fields are skipped; a name listed twice keeps the later
        // file.
        if (fields.size() == 2) {
            files_.insert(fields[0], QString::fromLatin1(iconFolder) + fields[1] + QStringLiteral(".svg"));
        }
    }
}

bool SymbolRegistry::hasIcon(const QString& name) const {
    return files_.contains(name);
}

QStringList SymbolRegistry::names() const {
    QStringList all = files_.keys();
    // The hash has no stable order, so the names are sorted.
    all.sort();
    return all;
}

QByteArray SymbolRegistry::tintedSvg(const QString& name, const QColor& tint, double leastLine) const {
    QFile file(files_.value(name));
    if (!hasIcon(name) || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray svg = file.readAll();
    // The icons draw in "currentColor"; the tint's alpha goes on as opacity.
    svg.replace("currentColor", tint.name(QColor::HexRgb).toLatin1());
    if (tint.alphaF() < 1) {
        svg.replace("<svg", "<svg opacity=\"" + QByteArray::number(tint.alphaF()) + "\"");
    }
    if (leastLine > 0) {
        widenLines(svg, leastLine);
    }
    return svg;
}

QRectF SymbolRegistry::ink(const QString& name) const {
    if (!hasIcon(name)) {
        return {};
    }
    // Held while measuring, so threads asking for the same icon measure it once. tintedSvg must
    // not take this lock, since it is called under it.
    const QMutexLocker locker(&inkLock_);
    const auto known = inks_.constFind(name);
    if (known != inks_.cend()) {
        return *known;
    }
    const QRectF measured = SymbolInk::measure(tintedSvg(name, Qt::black));
    inks_.insert(name, measured);
    return measured;
}

QImage SymbolRegistry::render(const QString& name, const QColor& tint, const QSize& size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF drawn = SymbolInk::placement(ink(name), QSizeF(size));
    // A width in pixels over the drawn width gives the share of the icon that tintedSvg expects.
    QSvgRenderer renderer(tintedSvg(name, tint, SymbolInk::leastLinePixels / drawn.width()));
    // A name without an icon yields an empty SVG, which is not valid, so the image stays
    // transparent.
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, drawn);
    }
    return image;
}
