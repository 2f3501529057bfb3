#pragma once

#include "HelvaneUI/canvas/CanvasContext.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Which built-in widget a widget name stands for, matched exactly and case
// for case, with what it is created with, and the card a widget block puts
// it on. A name of no widget gives an empty block.
class WidgetBlocks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double radius READ cardRadius CONSTANT)

public:
    using QObject::QObject;

    // The widget's QML file without ".qml"; empty for no widget.
    Q_INVOKABLE static QString viewOf(const QString& name);
    // What the widget is created with: the host's context for those that
    // read it, and the lyrics first for "lyrics".
    Q_INVOKABLE static QVariantMap argumentsOf(const QString& name, const CanvasContext& context);

    // The card: the widget inset on every side, on a rounded faint white;
    // a bare block neither insets nor draws.
    Q_INVOKABLE static double inset(bool bare) { return bare ? 0 : 12; }
    Q_INVOKABLE static QColor card(bool bare);
    // The block's height around its widget's; nothing without a widget.
    Q_INVOKABLE static double height(double widget, bool bare, bool shown) {
        return shown ? widget + 2 * inset(bare) : 0;
    }
    static double cardRadius() { return 16; }
    // Whether the widget reads the host's context.
    Q_INVOKABLE static bool readsContext(const QString& name);
};
