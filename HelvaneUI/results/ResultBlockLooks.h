#pragma once

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/results/ResultPayloadValue.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the result blocks for their QML files: each call builds the
// block's look afresh from its payload and the window's palette, with every
// text, colour, font and size the view lays out.
class ResultBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {inset, radius, fill} of the card the typed result views draw in.
    Q_INVOKABLE static QVariantMap surface(const Palette& palette);
    // `reason` is a text or null (none).
    Q_INVOKABLE static QVariantMap unsupported(const QString& kind, const QString& text, const QVariant& reason,
                                               const Palette& palette);
    Q_INVOKABLE static QVariantMap missingData(const QString& kind, const Palette& palette);
    Q_INVOKABLE static QVariantMap metricGroup(const ResultPayloadValue& payload, bool compact, const Palette& palette);
    // `variant` is a text or null (none).
    Q_INVOKABLE static QVariantMap status(const ResultPayloadValue& payload, const QVariant& variant,
                                          const Palette& palette);
    Q_INVOKABLE static QVariantMap narrative(const ResultPayloadValue& payload, bool compact, const Palette& palette);
    // `limit` is a whole number or null (every row and column).
    Q_INVOKABLE static QVariantMap table(const ResultPayloadValue& payload, const QVariant& limit, bool ranked,
                                         const Palette& palette);
    // `limit` is a whole number or null (every source).
    Q_INVOKABLE static QVariantMap citations(const ResultPayloadValue& payload, const QVariant& limit,
                                             const Palette& palette);
    // The chart block at a width, its geometry included.
    Q_INVOKABLE static QVariantMap chart(const ResultPayloadValue& payload, bool compact, double width,
                                         const Palette& palette);
    Q_INVOKABLE static QVariantMap research(const ResultPayloadValue& payload, const Palette& palette);
    Q_INVOKABLE static QVariantMap filePreview(const ResultPayloadValue& payload, bool canOpen, const Palette& palette);
    // The artifact a file block names, handed to the host's opener.
    Q_INVOKABLE static QString artifactId(const ResultPayloadValue& payload);
    Q_INVOKABLE static QVariantMap testReport(const ResultPayloadValue& payload, const Palette& palette);
    // The presentation on a surface (a RenderSurface): spacing, headline and
    // plain text, and the note of a rejected presentation.
    Q_INVOKABLE static QVariantMap presentation(int surface, const Palette& palette);
    Q_INVOKABLE static QVariantMap connectionReceipt(const ResultPayloadValue& payload, const Palette& palette);
};
