/*
 * Loads the health checks in coroutines and serves them to QML. A change of context, mode or
 * visibility goes through appear, which calls reload after settling; checkAgain and the wait after
 * a fix reach reload without it. What reload stores is read back through shownChecks, which in a
 * still picture takes the context's preloaded list instead.
 */
#include "HealthModel.h"

#include "HelvaneUI/canvas/HealthContent.h"

#include <QPointer>

HealthModel::HealthModel(QObject* parent) : QObject(parent) {}

void HealthModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    // In a still picture the checks come straight from the context, so they change here with no
    // load.
    emit checksChanged();
    appear();
}

void HealthModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    emit checksChanged();
    appear();
}

void HealthModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    appear();
}

std::optional<QList<HealthCheck>> HealthModel::shownChecks() const {
    return staticRender_ ? context_.provider().preloadedHealth : checks_;
}

QVariantMap HealthModel::summary() const {
    const auto checks = shownChecks();
    return checks ? healthcontent::summary(*checks) : QVariantMap();
}

QVariantList HealthModel::cards() const {
    const auto checks = shownChecks();
    return checks ? healthcontent::cards(*checks) : QVariantList();
}

QStringList HealthModel::running() const {
    // A hash set has no fixed order; sorting gives QML the same list for the same ids.
    QStringList ids = fixing_.values();
    ids.sort();
    return ids;
}

QStringList HealthModel::fine() const {
    const auto checks = shownChecks();
    return checks ? healthcontent::fineTitles(*checks) : QStringList();
}

void HealthModel::componentComplete() {
    // Between classBegin and this point appear starts nothing, so properties set one by one during
    // creation cause no load of their own.
    complete_ = true;
    appear();
}

void HealthModel::appear() {
    // The load of an appearance that ended is let go: it still sets the
    // list when it returns, as every load does.
    const quint64 appearance = appearances_.ask();
    if (!complete_ || staticRender_ || !shown_) {
        return;
    }
    appearances_.afterSettling(this, appearance, [this] {
        if (shown_ && !staticRender_) {
            reload();
        }
    });
}

void HealthModel::checkAgain() {
    reload();
}

void HealthModel::fix(const QString& fixID) {
    fixing_.insert(fixID);
    emit fixingChanged();
    // Without a host function the id still shows as running until the wait and the reload are
    // over.
    if (context_.provider().fixHealth) {
        context_.provider().fixHealth(fixID);
    }
    // The wait ends with the block: nothing is left to show the fix in.
    platform::Clock::shared().after(fixWait, this, [this, fixID] { reloadAfterFix(fixID); });
}

// Takes the id by value, since a reference could dangle once the coroutine has suspended.
QCoro::Task<> HealthModel::reloadAfterFix(QString fixID) {
    const QPointer<HealthModel> self(this);
    co_await reload();
    if (!self) {
        co_return;
    }
    // Removed only after the reload, so the fix shows as running until the new checks are in.
    fixing_.remove(fixID);
    emit fixingChanged();
}

QCoro::Task<> HealthModel::reload() {
    if (staticRender_ || !context_.provider().health) {
        co_return;
    }
    const QPointer<HealthModel> self(this);
    // A copy in the coroutine's own frame: the context may be replaced, or the model destroyed,
    // while the load still runs.
    const CanvasProvider::HealthLoader health = context_.provider().health;
    QList<HealthCheck> checks = co_await health();
    if (!self) {
        co_return;
    }
    checks_ = std::move(checks);
    emit checksChanged();
}
