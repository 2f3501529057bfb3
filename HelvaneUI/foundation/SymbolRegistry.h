#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QRectF>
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
    // The bounds of the icon's ink as shares of its box (SymbolInk), measured
    // once per icon; empty for a name without an icon.
    QRectF ink(const QString& name) const;
    // The symbol drawn into a transparent image of the given size, placed
    // and lined as a Symbol draws it at one pixel a point.
    QImage render(const QString& name, const QColor& tint, const QSize& size) const;

private:
    SymbolRegistry();

    QHash<QString, QString> files_;
    // Symbols are drawn on every window's render thread.
    mutable QMutex inkLock_;
    mutable QHash<QString, QRectF> inks_;
};
