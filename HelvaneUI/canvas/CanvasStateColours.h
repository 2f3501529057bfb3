#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// `CanvasPalette.color(word)` for QML: the fixed colour of a canvas state
// word (undefined or null for no word), as `CanvasPalette::color` gives it.
class CanvasStateColours : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CanvasPalette)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QColor color(const QVariant& word);
};
