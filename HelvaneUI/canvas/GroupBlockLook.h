#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// How a group block looks: its accent colour, whether the title line and
// its bar show, how the children stand (a row, a grid whose last row is
// filled out with spacers, or a column) and the surface behind them (none,
// the card or the glass) with the padding that goes with it.
class GroupBlockLook {
    Q_GADGET
    QML_VALUE_TYPE(groupblocklook)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(bool showsTitle MEMBER showsTitle)
    Q_PROPERTY(bool showsBar MEMBER showsBar)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(Arrangement arrangement MEMBER arrangement)
    Q_PROPERTY(int count MEMBER count)
    // For a row or a grid: one entry per row, `children` (the positions of
    // its children) and `spacers` (how many empty cells fill it out).
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(Surface surface MEMBER surface)
    Q_PROPERTY(double padding MEMBER padding)
    // The surface: a vertical gradient fill, a border inside the edge in a
    // vertical gradient, the accent's glow from the top-leading corner and
    // the shadow. Clear where the surface has none.
    Q_PROPERTY(QColor fillTop MEMBER fillTop)
    Q_PROPERTY(QColor fillBottom MEMBER fillBottom)
    Q_PROPERTY(QColor borderTop MEMBER borderTop)
    Q_PROPERTY(QColor borderBottom MEMBER borderBottom)
    Q_PROPERTY(double borderWidth MEMBER borderWidth)
    Q_PROPERTY(QColor glow MEMBER glow)
    Q_PROPERTY(QColor shadow MEMBER shadow)
    Q_PROPERTY(bool inColumn READ inColumn)
    Q_PROPERTY(bool hasSurface READ hasSurface)
    Q_PROPERTY(bool hasShadow READ hasShadow)

public:
    enum class Arrangement {
        Row,
        Grid,
        Column
    };
    Q_ENUM(Arrangement)
    enum class Surface {
        Plain,
        Card,
        Glass
    };
    Q_ENUM(Surface)

    QColor accent;
    bool showsTitle = false;
    bool showsBar = false;
    QString title;
    Arrangement arrangement = Arrangement::Column;
    int count = 0;
    QVariantList rows;
    Surface surface = Surface::Plain;
    double padding = 0;
    QColor fillTop = Qt::transparent;
    QColor fillBottom = Qt::transparent;
    QColor borderTop = Qt::transparent;
    QColor borderBottom = Qt::transparent;
    double borderWidth = 0;
    QColor glow = Qt::transparent;
    QColor shadow = Qt::transparent;

    bool inColumn() const { return arrangement == Arrangement::Column; }
    bool hasSurface() const { return surface != Surface::Plain; }
    bool hasShadow() const { return surface == Surface::Glass; }

    static GroupBlockLook of(const CanvasGroup& group);
    // The accent of a name, matched exactly; blue for none or any other.
    static QColor accentOf(const std::optional<QString>& name);

    // One row of a grid: where its children start, how many it holds and
    // how many spacers fill it out to the grid's columns.
    struct GridRow {
        int start = 0;
        int count = 0;
        int spacers = 0;
        bool operator==(const GridRow&) const = default;
    };
    static QList<GridRow> grid(int children, int columns);

    bool operator==(const GroupBlockLook&) const = default;
};

// The group's fixed sizes for QML, the look of a group block and its
// children as blocks of their own.
class GroupBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double titleSpacing READ titleSpacing CONSTANT)
    Q_PROPERTY(double glowRadius READ glowRadius CONSTANT)
    Q_PROPERTY(double shadowBlur READ shadowBlur CONSTANT)
    Q_PROPERTY(double shadowOffset READ shadowOffset CONSTANT)

public:
    using QObject::QObject;

    static QFont titleFont();
    static double radius() { return 16; }
    // Between children, and between rows of a grid.
    static double spacing() { return 12; }
    // Between the title line and the children.
    static double titleSpacing() { return 10; }
    static double glowRadius() { return 260; }
    static double shadowBlur() { return 16; }
    static double shadowOffset() { return 8; }

    Q_INVOKABLE static GroupBlockLook look(const CanvasBlockValue& block);
    // The child at a position of the group, as a block of its own; an empty
    // text block outside the list.
    Q_INVOKABLE static CanvasBlockValue child(const CanvasBlockValue& block, int position);
    // The width of each of `cells` cells sharing `width`, 12 apart.
    Q_INVOKABLE static double cellWidth(double width, int cells);
};
