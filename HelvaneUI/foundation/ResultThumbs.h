#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The result thumbnail's choice for its QML file. `content` holds a
// ResultContent, or nothing.
class ResultThumbs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // What the thumbnail draws, named for QML (`ResultThumbs.Sparkline`).
    enum class Visual {
        Sparkline,
        CheckRing,
        Metric,
        Symbol
    };
    Q_ENUM(Visual)

    // {visual: a Visual, values, passed, total, text, fontSize, symbol}
    Q_INVOKABLE static QVariantMap look(const QVariant& content, const QString& kind, double size);
};
