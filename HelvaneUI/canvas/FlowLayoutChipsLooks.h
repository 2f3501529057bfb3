#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The chip flow: short texts as capsule chips led by a green check mark,
// in lines of at most four whatever the chips' widths. The lines, fonts,
// colours and spacings are decided here; the view takes the palette's
// secondary colour for the texts.
class FlowLayoutChipsLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont textFont READ textFont CONSTANT)
    Q_PROPERTY(double checkSize READ checkSize CONSTANT)
    Q_PROPERTY(double checkLineWidth READ checkLineWidth CONSTANT)
    Q_PROPERTY(QColor checkColor READ checkColor CONSTANT)
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT)
    Q_PROPERTY(double lineSpacing READ lineSpacing CONSTANT)
    Q_PROPERTY(double chipSpacing READ chipSpacing CONSTANT)
    Q_PROPERTY(double partSpacing READ partSpacing CONSTANT)
    Q_PROPERTY(double paddingX READ paddingX CONSTANT)
    Q_PROPERTY(double paddingY READ paddingY CONSTANT)

public:
    using QObject::QObject;

    static constexpr int chipsPerLine = 4;

    // The texts cut into lines of four in order, the last holding the
    // remaining one to four; none for no texts.
    Q_INVOKABLE static QVariantList lines(const QStringList& items);

    static QFont textFont();
    // The check mark: 8.5 points, drawn bold, green (74, 222, 128) in
    // every palette.
    static double checkSize() { return 8.5; }
    static double checkLineWidth() { return 1.6; }
    static QColor checkColor() { return QColor(74, 222, 128); }
    static QColor chipFill() { return QColor::fromRgbF(1, 1, 1, 0.05f); }
    static double lineSpacing() { return 5; }
    static double chipSpacing() { return 5; }
    static double partSpacing() { return 4; }
    static double paddingX() { return 8; }
    static double paddingY() { return 3.5; }
};
