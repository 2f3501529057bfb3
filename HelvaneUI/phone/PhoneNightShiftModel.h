#pragma once

#include "HelvaneKit/connect/DataProvenance.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One of today's items and whether it is done.
struct PhoneTodo {
    QString title;
    bool done = false;

    bool operator==(const PhoneTodo&) const = default;
};

// What the phone's night shift screen shows: today's items in the order
// given, each open or done, and the setting to work overnight with its
// window and how many open items it may take. The setting is only drawn:
// nothing on the screen changes it.
class PhoneNightShiftModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY shownChanged)
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString provenance READ provenance NOTIFY shownChanged)
    // One entry per item by position: {title, done, symbol, separator}.
    Q_PROPERTY(QVariantList todos READ todoRows NOTIFY shownChanged)
    // The window, a middle dot and how many open items are eligible.
    Q_PROPERTY(QString windowLine READ windowLine NOTIFY shownChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY shownChanged)
    // What a screen reader says of the switch: "On" or "Off".
    Q_PROPERTY(QString switchLabel READ switchLabel NOTIFY shownChanged)
    // The screen's fixed texts: header, footer, workWhileSleep.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneNightShiftModel(QObject* parent = nullptr);

    void setTodos(const QList<PhoneTodo>& todos);
    void setWindow(const QString& window);
    void setEnabled(bool enabled);
    void setProvenance(const DataProvenance& provenance);

    static QString title();
    // "<open> open · <done> done".
    QString subtitle() const;
    static QString back();
    QString provenance() const;
    QVariantList todoRows() const;
    QString windowLine() const;
    bool enabled() const { return enabled_; }
    QString switchLabel() const;
    static QVariantMap texts();

    // Open items are the ones the night shift may take.
    qsizetype openCount() const;
    qsizetype doneCount() const { return todos_.size() - openCount(); }

signals:
    void shownChanged();

private:
    QList<PhoneTodo> todos_;
    QString window_;
    bool enabled_ = false;
    DataProvenance provenance_;
};
