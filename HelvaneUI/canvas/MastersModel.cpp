/*
 * Loads a project's thread asynchronously and publishes it as rows. Each setter stores a changed
 * value, signals it and calls reload(), which takes a new load number, waits for settling and
 * starts load(); apply() then publishes the result. After each wait load() checks its number, so
 * an outdated result is dropped. An instance made by QML waits for componentComplete(), while one
 * built in C++ may load at once, since complete_ starts true.
 */
#include "MastersModel.h"

#include "HelvaneKit/canvas/MasterLine.h"
#include "HelvaneUI/canvas/MastersLooks.h"

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

MastersModel::MastersModel(QObject* parent) : QObject(parent) {}

void MastersModel::setProjectId(const QString& projectId) {
    if (projectId_ == projectId) {
        return;
    }
    projectId_ = projectId;
    emit projectIdChanged();
    reload();
}

void MastersModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    reload();
}

void MastersModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    reload();
}

void MastersModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    reload();
}

QString MastersModel::readingText() {
    return QStringLiteral("Reading the masters' thread…");
}

QString MastersModel::emptyText() {
    return QStringLiteral("The masters haven't talked about this project yet.");
}

// A missing cost becomes an empty text, so hasCost is what tells it from a cost that is itself
// empty.
QVariantList MastersModel::rowsOf(const QString& thread) {
    QVariantList rows;
    for (const MasterLine& line : MasterLine::parse(thread.toUtf8(), mostMessages)) {
        rows << QVariantMap{{QStringLiteral("id"), line.id},
                            {QStringLiteral("from"), line.from},
                            {QStringLiteral("type"), line.type},
                            {QStringLiteral("chipColor"), MastersLooks::typeColor(line.type)},
                            {QStringLiteral("chipFill"), MastersLooks::chipFill(line.type)},
                            {QStringLiteral("hasCost"), line.cost.has_value()},
                            {QStringLiteral("cost"), line.cost.value_or(QString())},
                            {QStringLiteral("text"), line.text},
                            {QStringLiteral("outgoing"), line.outgoing},
                            {QStringLiteral("fill"), MastersLooks::bubbleFill(line.outgoing)}};
    }
    return rows;
}

void MastersModel::componentComplete() {
    complete_ = true;
    reload();
}

void MastersModel::reload() {
    if (!complete_) {
        return;
    }
    // The number is drawn before the early return, so hiding the block or turning it into a still
    // picture also outdates a load under way.
    const quint64 ask = loads_.ask();
    loading_ = false;
    if (staticRender_ || !shown_) {
        return;
    }
    loading_ = true;
    loads_.afterSettling(this, ask, [this, ask] {
        const CanvasProvider::KeyedTextLoader thread = context_.provider().mastersThread;
        // Having no loader counts as a finished load: the rows become empty and loaded() turns
        // true.
        if (!thread) {
            apply({});
            return;
        }
        load(ask, projectId_, thread);
    });
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle after the first wait.
QCoro::Task<> MastersModel::load(quint64 generation, QString projectId, CanvasProvider::KeyedTextLoader thread) {
    const QPointer<MastersModel> self(this);
    const QString log = co_await thread(projectId);
    // The guard pointer is tested first, since loads_ is a member and must not be read once the
    // model is gone.
    if (!self || !loads_.current(generation)) {
        co_return;
    }
    // The future is made before it is awaited.
    QFuture<QVariantList> reading = QtConcurrent::run([log] { return rowsOf(log); });
    // Parsing runs on a pool thread with its own copy of the log; rowsOf() is static and reads no
    // member that the setters might change meanwhile.
    QVariantList rows = co_await reading;
    if (!self || !loads_.current(generation)) {
        co_return;
    }
    apply(std::move(rows));
}

// The signal goes out even for unchanged rows because loaded shares it: an empty thread must still
// end the reading state.
void MastersModel::apply(QVariantList rows) {
    loading_ = false;
    loaded_ = true;
    rows_ = std::move(rows);
    emit rowsChanged();
}
