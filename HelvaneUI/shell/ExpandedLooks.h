#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed looks of the expanded shell's column for its QML files: fonts
// by role, the amber of what needs the user, the white tints of the strip,
// the cover and the prompter button, and the column's paddings.
class ExpandedLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Fonts by role: title, subtitle, connection, pin, collapse, cover,
    // coverShow, prompterSymbol, prompter, stripText, stripStatus,
    // stripAnswer, stripExpand.
    Q_PROPERTY(QVariant fonts READ fontsValue CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor stripFill READ stripFill CONSTANT)
    Q_PROPERTY(QColor coverFill READ coverFill CONSTANT)
    Q_PROPERTY(QColor pillFill READ pillFill CONSTANT)
    Q_PROPERTY(double sidePadding READ sidePadding CONSTANT)
    Q_PROPERTY(double bottomPadding READ bottomPadding CONSTANT)
    Q_PROPERTY(double beside READ beside CONSTANT)
    // The card reports its height and this much more as the canvas height.
    Q_PROPERTY(double approvalAllowance READ approvalAllowance CONSTANT)
    Q_PROPERTY(int stripFadeMs READ stripFadeMs CONSTANT)
    // The update bar on the home is at most this wide.
    Q_PROPERTY(double homeUpdateWidth READ homeUpdateWidth CONSTANT)

public:
    using QObject::QObject;

    static QVariantMap fonts();
    static QVariant fontsValue() { return fonts(); }
    // #FFB340, the same under both schemes.
    static QColor amber();
    static QColor stripFill();
    static QColor coverFill();
    static QColor pillFill();
    static double sidePadding() { return 22; }
    static double bottomPadding() { return 16; }
    // The prompter row's and the host's row's distance from the sides.
    static double beside() { return 24; }
    static double approvalAllowance() { return 90; }
    static int stripFadeMs() { return 150; }
    static double homeUpdateWidth() { return 420; }
};
