#pragma once

#include "Platform/clock/Clock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <climits>

// The reveal of an AI text on the shared clock: when started, the shown
// words drop to none and come back a step every 30 ms until all show. A
// reveal runs once in the sequence's life; when still (reduce motion, a
// static render) or for a short text it does not run. A changed text ends
// any reveal and shows whole; a stopped reveal shows whole at once.
class RevealSequence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool still READ still WRITE setStill NOTIFY stillChanged)
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString visibleText READ visibleText NOTIFY shownChanged)

public:
    static constexpr std::chrono::milliseconds interval{30};
    // The shown count before any reveal ran: the whole text.
    static constexpr int whole = INT_MAX;

    explicit RevealSequence(QObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    bool still() const { return still_; }
    void setStill(bool still);
    int shown() const { return shown_; }
    QString visibleText() const;
    bool running() const { return pending_.isPending(); }

    // The text came on screen.
    Q_INVOKABLE void start();
    // The text went: a running reveal reaches its end at once.
    Q_INVOKABLE void stop();

signals:
    void textChanged();
    void stillChanged();
    void shownChanged();

private:
    void next();
    void setShown(int shown);

    QString text_;
    bool still_ = false;
    bool ran_ = false;
    int shown_ = whole;
    int count_ = 0;
    platform::ScheduledWork pending_;
};
