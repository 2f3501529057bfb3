#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The phone kit's constants: the phone screen's geometry, the page margin
// and the kit's fixed colours, which stay the same under every colour
// scheme (the kit draws a dark phone whatever the desktop shows), and the
// glass that round and pill-shaped controls wear.
class PhoneTokens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSizeF size READ size CONSTANT)
    Q_PROPERTY(double statusBar MEMBER statusBar CONSTANT)
    Q_PROPERTY(double homeIndicator MEMBER homeIndicator CONSTANT)
    Q_PROPERTY(double gutter MEMBER gutter CONSTANT)
    Q_PROPERTY(QColor rowFill READ rowFill CONSTANT)
    Q_PROPERTY(QColor separator READ separator CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor glassTop READ glassTop CONSTANT)
    Q_PROPERTY(QColor glassBottom READ glassBottom CONSTANT)
    Q_PROPERTY(QColor glassStrokeTop READ glassStrokeTop CONSTANT)
    Q_PROPERTY(QColor glassStrokeBottom READ glassStrokeBottom CONSTANT)
    Q_PROPERTY(double glassStroke MEMBER glassStroke CONSTANT)
    Q_PROPERTY(double iconButtonSide MEMBER iconButtonSide CONSTANT)
    Q_PROPERTY(double iconButtonSymbol MEMBER iconButtonSymbol CONSTANT)
    Q_PROPERTY(double chevronSize MEMBER chevronSize CONSTANT)
    Q_PROPERTY(QColor chevronColor READ chevronColor CONSTANT)

public:
    using QObject::QObject;

    static QSizeF size() { return {393, 852}; }
    static constexpr double statusBar = 54;
    static constexpr double homeIndicator = 34;
    static constexpr double gutter = 20;
    // The room the phone's stacks leave between items when none is named.
    static constexpr double stackSpacing = 8;
    static QColor rowFill();
    static QColor separator();
    static QColor blue();

    // The glass: a vertical gradient filling the shape, and over whatever
    // it carries a thin ring inside the outline, brighter at the top.
    static QColor glassTop();
    static QColor glassBottom();
    static QColor glassStrokeTop();
    static QColor glassStrokeBottom();
    static constexpr double glassStroke = 0.6;

    // The round glass button of a screen's header and its symbol.
    static constexpr double iconButtonSide = 40;
    static constexpr double iconButtonSymbol = 16;

    // The disclosure mark of rows that lead somewhere.
    static constexpr double chevronSize = 13;
    static QColor chevronColor();

    // The side of the glass circle drawn in a frame: the frame's shorter
    // side (the circle is centred in it).
    Q_INVOKABLE static double circleSide(double width, double height);
};
