#pragma once

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/results/ResultRowValue.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks of the result surfaces' shared pieces for their QML files,
// built afresh from the row and the window's palette.
class ResultSurfaceLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double badgeSpacing READ badgeSpacing CONSTANT)

public:
    using QObject::QObject;

    static double badgeSpacing();
    // The badges of the row's record: [{text, symbol, color, help}].
    Q_INVOKABLE static QVariantList badges(const ResultRowValue& row, const Palette& palette);
    // The row measured from `now` (the caller's clock).
    Q_INVOKABLE static QVariantMap row(const ResultRowValue& row, const QString& projectName, const QDateTime& now,
                                       bool showProject, const Palette& palette);
};
