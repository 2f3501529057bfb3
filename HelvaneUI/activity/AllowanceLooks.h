#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The allowance card's texts and colours for its QML file, from what the
// host hands the card: the provider's raw value, the report (null or
// {plan, windows: [{name, usedPercent, resetsAt}], reportedAt}) and the
// limit (undefined: none; null: at the limit with no end; a date).
class AllowanceLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor badgeColour READ badgeColour CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor trackFill READ trackFill CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(QFont planFont READ planFont CONSTANT)
    Q_PROPERTY(QFont badgeFont READ badgeFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont usedFont READ usedFont CONSTANT)
    Q_PROPERTY(QFont leftFont READ leftFont CONSTANT)
    Q_PROPERTY(QFont reportedFont READ reportedFont CONSTANT)
    Q_PROPERTY(QFont placeholderFont READ placeholderFont CONSTANT)

public:
    using QObject::QObject;

    static QColor badgeColour() { return QColor(255, 179, 64); }
    static QColor cardFill() { return QColor::fromRgbF(1, 1, 1, 0.05f); }
    static QColor trackFill() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QFont nameFont();
    static QFont planFont();
    static QFont badgeFont();
    static QFont titleFont();
    // The used figure's digits are all one width.
    static QFont usedFont();
    static QFont leftFont();
    static QFont reportedFont();
    static QFont placeholderFont();

    // {providerName, planLine, badge, windows: [{name, title, used,
    // usedPercent, tint, left}], reported, placeholder}, at the shared
    // clock's time.
    Q_INVOKABLE static QVariantMap card(const QString& provider, const QVariant& allowance,
                                        const QVariant& limitedUntil);
    Q_INVOKABLE static double fillWidth(double percent, double trackWidth);
};
