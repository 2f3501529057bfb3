/*
 * Mirrors the model's permissions as rows and polls the host for fresh statuses from a coroutine.
 * Each start makes a new Run, shared between the step and the coroutine's frame. Pause parks the
 * coroutine's handle in that Run, and either the clock or stopCheck takes it out and resumes it.
 * The cancelled flag must be set before stopCheck resumes, since the coroutine reads it to learn
 * whether it may still touch the step.
 */
#include "HelvaneUI/welcome/PermissionsStepModel.h"

#include "HelvaneUI/welcome/WelcomeTexts.h"

#include <QScopeGuard>

#include <algorithm>

#include <utility>

namespace {

constexpr double allowedEnterScale = 0.8;

}  // namespace

// Holds plain pointers only: the run lives in the coroutine's frame, and an
// awaiter with members to destroy is not safe in GCC 12's coroutines.
struct PermissionsStepModel::Pause {
    Run* run;
    QObject* context;

    // A call to the host can cancel the run before it sleeps, when stopCheck finds no handle to
    // wake; skipping the sleep lets the loop see the flag at once.
    bool await_ready() const noexcept { return run->cancelled; }
    void await_suspend(std::coroutine_handle<> handle) {
        run->sleeping = handle;
        run->wake = platform::Clock::shared().after(recheckPause, context, [run = run] {
            // The handle is emptied before the resume, because the loop may park its next one here
            // before resume returns.
            if (const std::coroutine_handle<> sleeping = std::exchange(run->sleeping, {})) {
                sleeping.resume();
            }
        });
    }
    void await_resume() const noexcept {}
};

PermissionsStepModel::PermissionsStepModel(QObject* parent) : WelcomeStepModel(parent) {
    refresh();
}

PermissionsStepModel::~PermissionsStepModel() {
    stopCheck();
}

QString PermissionsStepModel::allowedText() {
    return welcometexts::allowed();
}

QString PermissionsStepModel::allowText() {
    return welcometexts::allow();
}

Motion PermissionsStepModel::statusMotion() const {
    if (!frame() || frame()->isStaticRender() || frame()->reduceMotion()) {
        return Motion::none();
    }
    return Motion::spring(0.28, 0.72);
}

double PermissionsStepModel::enterScale() const {
    return frame() && frame()->reduceMotion() ? 1.0 : allowedEnterScale;
}

void PermissionsStepModel::allow(const QString& id) {
    const bool shown =
        std::any_of(rows_.begin(), rows_.end(), [&](const PermissionRow& row) { return row.id == id && !row.granted; });
    // An unknown or already granted id opens nothing and leaves a running check alone.
    if (!shown) {
        return;
    }
    actions().openSettings(id);
    startCheck();
}

void PermissionsStepModel::refresh() {
    const QList<PermissionRow> next = PermissionsStepContent::rowsOf(model());
    if (next != rows_) {
        rows_ = next;
        emit rowsChanged();
    }
}

void PermissionsStepModel::framed() {
    // Without this, a second call would leave the earlier connections live beside the new ones.
    QObject::disconnect(stepConnection_);
    QObject::disconnect(motionConnection_);
    stepConnection_ = connect(frame(), &MacWelcomeFrame::stepChanged, this, [this] {
        if (model().step != MacWelcomeModel::Step::permissions) {
            stopCheck();
        }
    });
    motionConnection_ =
        connect(frame(), &MacWelcomeFrame::transitionChanged, this, &PermissionsStepModel::motionChanged);
    emit motionChanged();
    if (model().step == MacWelcomeModel::Step::permissions) {
        startCheck();
    }
}

void PermissionsStepModel::startCheck() {
    stopCheck();
    run_ = std::make_shared<Run>();
    recheck(run_);
}

void PermissionsStepModel::stopCheck() {
    if (!run_) {
        return;
    }
    // This local copy keeps the Run alive while the resumed coroutine ends and drops its own.
    const std::shared_ptr<Run> run = std::exchange(run_, {});
    run->cancelled = true;
    run->wake.cancel();
    if (const std::coroutine_handle<> sleeping = std::exchange(run->sleeping, {})) {
        sleeping.resume();
    }
}

QCoro::Task<> PermissionsStepModel::recheck(std::shared_ptr<Run> run) {
    // The counter has its own owner here, so the guard can still lower it after the step is gone.
    const std::shared_ptr<int> running = running_;
    ++*running;
    const auto finished = qScopeGuard([running] { --*running; });
    for (int pass = 0; pass < recheckPasses; ++pass) {
        // A cancelled run touches nothing of the step: it may be gone.
        if (run->cancelled) {
            co_return;
        }
        actions().refreshPermissions();
        // The last pass sleeps too, so a full run lasts 20 * 0.6 = 12 seconds.
        co_await Pause{run.get(), this};
    }
    if (!run->cancelled && run_ == run) {
        run_.reset();
    }
}
