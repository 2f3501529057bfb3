#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the deck-to-talk scenario's pictures are drawn on: the blue the
// prompter's panel is pictured over (the window's colour too, so it shows
// where the panel cuts itself out), the black around the deck card and the
// row of work chips, and the sizes those two are pictured at, in points.
class ScenarioPictureLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor backdrop READ backdrop CONSTANT)
    Q_PROPERTY(QColor surround READ surround CONSTANT)
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(double cardInset READ cardInset CONSTANT)
    Q_PROPERTY(double rowWidth READ rowWidth CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(double rowInset READ rowInset CONSTANT)
public:
    using QObject::QObject;

    static QColor backdrop() { return QColor::fromRgb(0x2a, 0x3a, 0x6a); }
    static QColor surround() { return Qt::black; }
    static double cardWidth() { return 232; }
    static double cardInset() { return 16; }
    static double rowWidth() { return 420; }
    static double rowHeight() { return 24; }
    static double rowInset() { return 14; }
};
