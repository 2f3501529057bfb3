#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The symbols views name ("stop.fill", "xmark", ...) drawn by the SVG icons
// of the bundled icon set, tinted at draw time. The table lives in
// Symbols.tsv beside this file; the build bundles exactly the icons it names.
class SymbolRegistry {
public:
    static const SymbolRegistry& shared();

    bool hasIcon(const QString& name) const;
    QStringList names() const;
    // The icon's SVG with every use of the current colour drawn in `tint`;
    // empty for a name without an icon. An outline icon's lines are drawn
    // at least `leastLine` wide, given as a share of the icon's width, so
    // that a small symbol can be drawn bolder than the icon set draws it.
    QByteArray tintedSvg(const QString& name, const QColor& tint, double leastLine = 0) const;
    // The icon rendered into a transparent image of the given size.
    QImage render(const QString& name, const QColor& tint, const QSize& size) const;

private:
    SymbolRegistry();

    QHash<QString, QString> files_;
};
