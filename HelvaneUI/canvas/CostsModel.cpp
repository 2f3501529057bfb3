/*
 * Sends changes of project, context, still mode and visibility through one reload, which either
 * folds the preloaded ledger at once or starts a coroutine. The coroutine waits for the ledger
 * text, folds it on a worker thread and publishes the result, checking after each wait that its
 * load still counts. Still and live content live in separate fields, and the getters choose
 * between them.
 */
#include "CostsModel.h"

#include "HelvaneKit/canvas/CostSummary.h"
#include "HelvaneUI/canvas/CostsContent.h"

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

CostsModel::CostsModel(QObject* parent) : QObject(parent) {}

void CostsModel::setProject(const QString& project) {
    if (project_ == project) {
        return;
    }
    project_ = project;
    emit projectChanged();
    reload();
}

void CostsModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    reload();
}

void CostsModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    reload();
    // The getters read the still flag, so their values can change even when reload() returns
    // early.
    emit contentChanged();
    emit grownChanged();
}

void CostsModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    reload();
}

QString CostsModel::readingText() {
    return QStringLiteral("Reading costs…");
}

void CostsModel::componentComplete() {
    complete_ = true;
    reload();
}

void CostsModel::reload() {
    if (!complete_) {
        return;
    }
    const quint64 ask = loads_.ask();
    // Cleared before the returns below, which leave no load running.
    loading_ = false;
    if (staticRender_) {
        foldPreloaded();
        return;
    }
    const CanvasProvider::TextLoader ledger = context_.provider().ledger;
    if (!shown_ || !ledger) {
        return;
    }
    loading_ = true;
    loads_.afterSettling(this, ask, [this, ask, ledger] { load(ask, project_, ledger); });
}

void CostsModel::foldPreloaded() {
    const std::optional<QString>& ledger = context_.provider().preloadedLedger;
    if (!ledger) {
        foldedFrom_.reset();
        if (!staticContent_.isEmpty()) {
            staticContent_.clear();
            emit contentChanged();
        }
        return;
    }
    const std::pair<QString, QString> from{*ledger, project_};
    if (foldedFrom_ == from) {
        return;
    }
    foldedFrom_ = from;
    const CostSummary summary = CostSummary::month(ledger->toUtf8(), project_, platform::Clock::shared().now(),
                                                   CostSummary::Calendar::current());
    staticContent_ = CostsContent::of(summary).record();
    emit contentChanged();
}

// Project and loader are taken by value, since a reference could dangle while the coroutine is
// suspended.
QCoro::Task<> CostsModel::load(quint64 generation, QString project, CanvasProvider::TextLoader ledger) {
    const QPointer<CostsModel> self(this);
    const QString text = co_await ledger();
    // The model may have been destroyed during the wait, so the pointer is tested before loads_ is
    // touched.
    if (!self || !loads_.current(generation)) {
        co_return;
    }
    // Clock and calendar are read here and copied into the task, so the worker uses no member of
    // the model.
    const QDateTime now = platform::Clock::shared().now();
    const CostSummary::Calendar calendar = CostSummary::Calendar::current();
    // The future is made before it is awaited.
    QFuture<CostSummary> folding = QtConcurrent::run(
        [text, project, now, calendar] { return CostSummary::month(text.toUtf8(), project, now, calendar); });
    const CostSummary summary = co_await folding;
    if (!self || !loads_.current(generation)) {
        co_return;
    }
    loading_ = false;
    content_ = CostsContent::of(summary).record();
    emit contentChanged();
    // A second load ending within the 100 ms delay finds the rise pending and does not restart it.
    if (!grown_ && !rise_.isPending()) {
        rise_ = platform::Clock::shared().after(riseDelay, this, [this] {
            grown_ = true;
            emit grownChanged();
        });
    }
}
