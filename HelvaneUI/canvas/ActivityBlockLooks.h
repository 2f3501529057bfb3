/*
 * Hands QML a fixed set of fonts, colours, sizes and texts for drawing one block. Each property is
 * CONSTANT and has no notify signal, so a binding that reads one is not told of later changes; a
 * getter here must therefore give the same answer for the whole run. The getters are static, so
 * C++ can call them without the singleton. The plain numbers and one colour are settled in this
 * header, while the fonts and texts are only declared.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The activity block's look: the time column, the marks and the line that
// joins them, the titles, tags and details, and its texts for QML.
class ActivityBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont messageFont READ messageFont CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont failedFont READ failedFont CONSTANT)
    Q_PROPERTY(QFont detailFont READ detailFont CONSTANT)
    Q_PROPERTY(QColor failedColor READ failedColor CONSTANT)
    Q_PROPERTY(QColor lineFill READ lineFill CONSTANT)
    Q_PROPERTY(double readingSpacing READ readingSpacing CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double timeWidth READ timeWidth CONSTANT)
    Q_PROPERTY(double timeTop READ timeTop CONSTANT)
    Q_PROPERTY(double markSize READ markSize CONSTANT)
    Q_PROPERTY(double markSymbolSize READ markSymbolSize CONSTANT)
    Q_PROPERTY(double lineWidth READ lineWidth CONSTANT)
    Q_PROPERTY(double lineMinimum READ lineMinimum CONSTANT)
    Q_PROPERTY(double textSpacing READ textSpacing CONSTANT)
    Q_PROPERTY(double textBottom READ textBottom CONSTANT)
    Q_PROPERTY(double headSpacing READ headSpacing CONSTANT)
    Q_PROPERTY(int detailLines READ detailLines CONSTANT)
    Q_PROPERTY(QString readingText READ readingText CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString failedText READ failedText CONSTANT)

public:
    using QObject::QObject;

    static QFont messageFont();
    static QFont timeFont();
    static QFont titleFont();
    static QFont failedFont();
    static QFont detailFont();
    // The same red, 255, 105, 97, that activitycontent::markOf gives an outcome beginning with
    // "error". It is written out in both places, so a change to one has to be made in the other.
    static QColor failedColor() { return QColor(255, 105, 97); }
    static QColor lineFill();
    static double readingSpacing() { return 7; }
    static double rowSpacing() { return 10; }
    static double timeWidth() { return 38; }
    static double timeTop() { return 2; }
    static double markSize() { return 20; }
    // Less than half of markSize: a symbol of 9 centred in a circle of 20 leaves 5.5 on each side.
    static double markSymbolSize() { return 9; }
    static double lineWidth() { return 1; }
    static double lineMinimum() { return 10; }
    static double textSpacing() { return 2; }
    static double textBottom() { return 9; }
    static double headSpacing() { return 6; }
    // An int where the other measures are double, because it counts lines of text and is not a
    // length.
    static int detailLines() { return 2; }
    static QString readingText();
    static QString emptyText();
    static QString failedText();

    // The mark's circle: its colour at 16 %.
    Q_INVOKABLE static QColor markFill(const QColor& colour);
};
