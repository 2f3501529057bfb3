#pragma once

#include "Platform/clock/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The clock widget's two lines, worked out afresh every second on the
// shared clock (never in a still picture): the time of day in the locale's
// short format, and the date as the weekday, the day and the month, ordered
// and punctuated by the locale (ICU's pattern for "EEEEdMMMM"). The user's
// own locale and time zone unless given others.
class ClockModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY textsChanged)
    Q_PROPERTY(QString timeZone READ timeZoneName WRITE setTimeZoneName NOTIFY textsChanged)
    Q_PROPERTY(QString time READ time NOTIFY textsChanged)
    Q_PROPERTY(QString date READ date NOTIFY textsChanged)

public:
    struct Texts {
        QString time;
        QString date;
        bool operator==(const Texts&) const = default;
    };

    explicit ClockModel(QObject* parent = nullptr);

    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    QString locale() const { return locale_; }
    void setLocale(const QString& locale);
    QByteArray timeZone() const { return timeZone_; }
    void setTimeZone(const QByteArray& timeZone);
    QString timeZoneName() const { return QString::fromLatin1(timeZone_); }
    void setTimeZoneName(const QString& timeZone) { setTimeZone(timeZone.toLatin1()); }
    QString time() const { return texts_.time; }
    QString date() const { return texts_.date; }

    // The lines at a moment in a locale ("de_DE") and an IANA zone.
    static Texts textsOf(const QDateTime& moment, const QString& locale, const QByteArray& timeZone);

signals:
    void staticRenderChanged();
    void textsChanged();

private:
    void rebuild();
    void follow();

    bool staticRender_ = false;
    QString locale_;
    QByteArray timeZone_;
    Texts texts_;
    platform::ScheduledWork ticking_;
};

// The clock widget's fonts and spacing.
class ClockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(QFont dateFont READ dateFont CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)

public:
    using QObject::QObject;

    // Equal-width digits in the bundled family (no rounded design here).
    static QFont timeFont();
    static QFont dateFont();
    static double spacing() { return 2; }
};
