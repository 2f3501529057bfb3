#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the phone frame's island shows: nothing (the idle pill), a
// provider's live activity with a short text, or an alert with its text.
// Made by `PhoneIslands`; a default island is the idle one.
class PhoneIsland {
    Q_GADGET
    QML_VALUE_TYPE(phoneisland)
    Q_PROPERTY(bool isLive READ isLive)
    Q_PROPERTY(bool isAlert READ isAlert)
    Q_PROPERTY(QString provider MEMBER provider)
    Q_PROPERTY(QString text MEMBER text)

public:
    enum class Kind {
        idle,
        live,
        alert
    };

    Kind kind = Kind::idle;
    // The live activity's provider, as a raw value.
    QString provider;
    QString text;

    bool isLive() const { return kind == Kind::live; }
    bool isAlert() const { return kind == Kind::alert; }

    // The pill's width: fixed for the idle and live looks, 0 for an alert,
    // whose pill is as wide as its symbol and text need.
    double fixedWidth() const;

    bool operator==(const PhoneIsland&) const = default;
};
