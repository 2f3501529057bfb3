#pragma once

#include "Platform/clock/Clock.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The live steps of a turn the user's AI works on, as `TurnSteps.qml` lists
// them: the last six reported steps, each a row keyed by its place in the
// whole list, so a step keeps its row while newer ones push older ones
// out; the step in progress (the last one, when `current` names it
// exactly) with its seconds counter; and the fallback line while there is
// no step or none in progress. The counter starts when the model is made
// and again whenever the number of steps changes, and ticks once a second
// on the shared clock only while a step is in progress in a live view.
//
// Rows: `key` (the step's index in all steps), `title`, `live`, `last`.
//
// GUI thread only.
class TurnStepsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList steps READ steps WRITE setSteps NOTIFY stepsChanged)
    // The step in progress as a text; null or undefined for none.
    Q_PROPERTY(QVariant current READ currentValue WRITE setCurrentValue NOTIFY currentChanged)
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)
    // Bound by the view to its window's static-render flag: a still picture
    // has no counter and no timer.
    Q_PROPERTY(bool isStatic READ isStatic WRITE setStatic NOTIFY isStaticChanged)
    Q_PROPERTY(bool showsFallback READ showsFallback NOTIFY shapeChanged)
    // "· 4 s", "· 1 min 15 s", or empty while none shows.
    Q_PROPERTY(QString counter READ counter NOTIFY counterChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel CONSTANT)

public:
    enum Role {
        keyRole = Qt::UserRole + 1,
        titleRole,
        liveRole,
        lastRole
    };

    // How many of the latest steps are listed.
    static constexpr qsizetype shownSteps = 6;
    // The counter shows from this many whole seconds on.
    static constexpr qint64 firstCountedSecond = 3;

    explicit TurnStepsModel(QObject* parent = nullptr);

    const QStringList& steps() const { return steps_; }
    void setSteps(const QStringList& steps);
    const std::optional<QString>& current() const { return current_; }
    void setCurrent(const std::optional<QString>& current);
    QVariant currentValue() const;
    void setCurrentValue(const QVariant& current);
    const QString& fallback() const { return fallback_; }
    void setFallback(const QString& fallback);
    bool isStatic() const { return isStatic_; }
    void setStatic(bool isStatic);

    // The step in progress is the last step, named exactly by `current`.
    bool hasLiveStep() const;
    bool showsFallback() const { return steps_.isEmpty() || !current_; }
    const QString& counter() const { return counter_; }
    static QString accessibleLabel();
    // The counter's text after that many whole seconds; empty before the
    // first counted second.
    static QString counterText(qint64 seconds);
    // Whether the counter's timer runs now.
    bool ticking() const { return tick_.isPending(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void stepsChanged();
    void currentChanged();
    void fallbackChanged();
    void isStaticChanged();
    void shapeChanged();
    void counterChanged();

private:
    qsizetype firstShown() const;
    void updateRows(const QStringList& before);
    void restartCounter();
    void updateTimer();
    void updateCounter();

    QStringList steps_;
    std::optional<QString> current_;
    QString fallback_;
    bool isStatic_ = false;
    QDateTime since_;
    QString counter_;
    platform::ScheduledWork tick_;
};
