#pragma once

#include "Platform/clock/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts of the home page's date and clock tiles, rebuilt at every
// minute boundary of the shared clock: the day of the month, the weekday,
// the month with the year, the time (a day period only where the locale
// keeps a 12-hour clock) and the zone's short generic name ("ET"; empty
// when the zone has none), in a locale and time zone (the user's own by
// default).
class HomeTime : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY textsChanged)
    Q_PROPERTY(QByteArray timeZone READ timeZone WRITE setTimeZone NOTIFY textsChanged)
    Q_PROPERTY(QString day READ day NOTIFY textsChanged)
    Q_PROPERTY(QString weekday READ weekday NOTIFY textsChanged)
    Q_PROPERTY(QString monthYear READ monthYear NOTIFY textsChanged)
    Q_PROPERTY(QString time READ time NOTIFY textsChanged)
    Q_PROPERTY(QString zone READ zone NOTIFY textsChanged)

public:
    struct Texts {
        QString day;
        QString weekday;
        QString monthYear;
        QString time;
        QString zone;
        bool operator==(const Texts&) const = default;
    };

    explicit HomeTime(QObject* parent = nullptr);

    QString locale() const { return locale_; }
    void setLocale(const QString& locale);
    QByteArray timeZone() const { return timeZone_; }
    void setTimeZone(const QByteArray& timeZone);
    QString day() const { return texts_.day; }
    QString weekday() const { return texts_.weekday; }
    QString monthYear() const { return texts_.monthYear; }
    QString time() const { return texts_.time; }
    QString zone() const { return texts_.zone; }

    // The texts of a moment in an ICU locale ("en_GB") and an IANA zone.
    static Texts textsOf(const QDateTime& moment, const QString& locale, const QByteArray& timeZone);

signals:
    void textsChanged();

private:
    void rebuild();

    // Empty for the user's own.
    QString locale_;
    QByteArray timeZone_;
    Texts texts_;
    platform::ScheduledWork next_;
};
