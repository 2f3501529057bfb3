#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/welcome/PermissionsStepContent.h"
#include "HelvaneUI/welcome/WelcomeStepModel.h"
#include "Platform/clock/Clock.h"

#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <coroutine>
#include <memory>

// The permissions step over the panel's frame: its rows, and the re-check
// that asks the host to read the statuses again, 20 times 0.6 s apart on
// the shared clock, from the moment the list shows and again from each
// "Allow". Only one re-check runs at a time; leaving the step ends it.
class PermissionsStepModel : public WelcomeStepModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rowValues NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(QString allowedText READ allowedText CONSTANT)
    Q_PROPERTY(QString allowText READ allowText CONSTANT)
    // A status change springs, and "Allowed" grows in from `enterScale`
    // as it fades; under reduce motion or in a still picture it just shows.
    Q_PROPERTY(Motion statusMotion READ statusMotion NOTIFY motionChanged)
    Q_PROPERTY(double enterScale READ enterScale NOTIFY motionChanged)

public:
    static constexpr int recheckPasses = 20;
    static constexpr platform::Milliseconds recheckPause{600};

    explicit PermissionsStepModel(QObject* parent = nullptr);
    ~PermissionsStepModel() override;

    const QList<PermissionRow>& rows() const { return rows_; }
    QVariantList rowValues() const { return PermissionsStepContent::values(rows_); }
    int rowCount() const { return int(rows_.size()); }
    static QString allowedText();
    static QString allowText();
    Motion statusMotion() const;
    double enterScale() const;
    // Re-checks that have not finished yet.
    int runningChecks() const { return *running_; }

    // Sends the user to the permission's setting, then re-checks afresh.
    Q_INVOKABLE void allow(const QString& id);

signals:
    void rowsChanged();
    void motionChanged();

protected:
    void refresh() override;
    void framed() override;

private:
    // One run of the re-check; cancelling it wakes a pass that sleeps, so
    // the run ends at once.
    struct Run {
        bool cancelled = false;
        std::coroutine_handle<> sleeping;
        platform::ScheduledWork wake;
    };
    struct Pause;

    void startCheck();
    void stopCheck();
    QCoro::Task<> recheck(std::shared_ptr<Run> run);

    QList<PermissionRow> rows_;
    std::shared_ptr<Run> run_;
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
    QMetaObject::Connection stepConnection_;
    QMetaObject::Connection motionConnection_;
};
