#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the blocks the dispatcher draws in place: the text block,
// the checklist, the metric tiles, the unsupported notice and the grid of
// cards. Texts, marks, fonts and the fixed colours are decided here; the
// views take the palette's roles for the rest.
class CanvasInlineLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont textFont READ textFont CONSTANT)
    Q_PROPERTY(double textLineSpacing READ textLineSpacing CONSTANT)
    Q_PROPERTY(QFont itemFont READ itemFont CONSTANT)
    Q_PROPERTY(QFont markFont READ markFont CONSTANT)
    Q_PROPERTY(QFont noticeFont READ noticeFont CONSTANT)
    Q_PROPERTY(QFont valueFont READ valueFont CONSTANT)
    Q_PROPERTY(QFont labelFont READ labelFont CONSTANT)
    Q_PROPERTY(QFont deltaFont READ deltaFont CONSTANT)
    Q_PROPERTY(QColor doneColor READ doneColor CONSTANT)
    Q_PROPERTY(QColor tileFill READ tileFill CONSTANT)
    Q_PROPERTY(double tileRadius READ tileRadius CONSTANT)
    Q_PROPERTY(QColor handleFill READ handleFill CONSTANT)
    Q_PROPERTY(QColor liftShadow READ liftShadow CONSTANT)
    Q_PROPERTY(double liftShadowBlur READ liftShadowBlur CONSTANT)
    Q_PROPERTY(double liftShadowOffset READ liftShadowOffset CONSTANT)
    Q_PROPERTY(double cardSpacing READ cardSpacing CONSTANT)

public:
    using QObject::QObject;

    static constexpr double cardMinimumWidth = 150;
    static constexpr double cardGap = 8;

    static QFont textFont();
    // The points between two lines of a text block.
    static double textLineSpacing() { return 2; }
    static QFont itemFont();
    static QFont markFont();
    static QFont noticeFont();
    static QFont valueFont();
    static QFont labelFont();
    static QFont deltaFont();
    static QColor doneColor();
    static QColor tileFill();
    static double tileRadius() { return 11; }
    // The capsule of a column row's drag handle.
    static QColor handleFill() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    // The shadow under a dragged row: black at half opacity, 16 blurred,
    // 8 down.
    static QColor liftShadow() { return QColor::fromRgbF(0, 0, 0, 0.5f); }
    static double liftShadowBlur() { return 16; }
    static double liftShadowOffset() { return 8; }
    static double cardSpacing() { return cardGap; }

    // The text of a text block.
    Q_INVOKABLE static QString text(const CanvasBlockValue& block);
    // The rows of a checklist: `text`, `done` (only a `done` of true; the
    // item's state is not read here) and the mark's `symbol`.
    Q_INVOKABLE static QVariantList checklist(const CanvasBlockValue& block);
    // The tiles of a metrics block: `value`, `label`, `delta` (empty when
    // none) and `deltaColor`.
    Q_INVOKABLE static QVariantList metrics(const CanvasBlockValue& block);
    // How many tiles, and the tile at a place (an empty one past the end),
    // so that each place keeps its tile as the values change.
    Q_INVOKABLE static int metricCount(const CanvasBlockValue& block);
    Q_INVOKABLE static QVariantMap metricTile(const CanvasBlockValue& block, int at);
    // The colour of a delta: red only when it begins with the ASCII
    // hyphen-minus, green otherwise (a plus or a typographic minus too).
    static QColor deltaColor(const QString& delta);
    // The characters of a metric value that changed from `before` to
    // `now`, aligned at their ends: `now`, `before` and whether it
    // `changed` (and so rolls upward into place).
    Q_INVOKABLE static QVariantList roll(const QString& before, const QString& now);
    // The spring a changed value rolls with; none under reduced motion.
    Q_INVOKABLE static Motion rollMotion(bool reduceMotion);
    // The notice of an unsupported block: `notice`, `text`, `hasText`.
    Q_INVOKABLE static QVariantMap unsupported(const CanvasBlockValue& block);
    // The number of card columns of at least 150 points, 8 apart, that fit
    // the width (one at least), and the width of each.
    Q_INVOKABLE static int cardColumns(double width);
    Q_INVOKABLE static double cardWidth(double width);
    // The cards of a cards block, each as the record its card view takes.
    Q_INVOKABLE static QVariantList cards(const CanvasBlockValue& block);
};
