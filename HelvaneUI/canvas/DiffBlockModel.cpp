/*
 * Keeps the diff that a QML block draws in step with its path, context, still-picture and shown
 * settings. A changed setting is signalled and then goes through reload, which publishes what is
 * already held and may start a coroutine to fetch a new diff. Publishing rebuilds the header, rows
 * and buttons, and a press works on that same cached button list. Numbers from loads_ let a late
 * result find out that a newer reload has overtaken it.
 */
#include "DiffBlockModel.h"

#include <QPointer>

DiffBlockModel::DiffBlockModel(QObject* parent) : QObject(parent) {}

void DiffBlockModel::setPath(const QString& path) {
    if (path_ == path) {
        return;
    }
    path_ = path;
    emit pathChanged();
    reload();
}

void DiffBlockModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    reload();
}

void DiffBlockModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    reload();
}

void DiffBlockModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    reload();
}

// A diff in hand comes before loaded_, so an earlier diff stays drawn during a reload. loaded_ is
// not set back to false, so Reading ends with the first finished load.
DiffBlockModel::Form DiffBlockModel::form() const {
    if (diff()) {
        return Form::Diff;
    }
    return loaded_ || staticRender_ ? Form::Gone : Form::Reading;
}

std::optional<WorktreeDiff> DiffBlockModel::diff() const {
    return staticRender_ ? context_.provider().preloadedDiff : diff_;
}

QVariantList DiffBlockModel::actions() const {
    QVariantList buttons;
    for (const diffcontent::Action& action : actions_) {
        buttons << QVariantMap{{QStringLiteral("symbol"), action.symbol}, {QStringLiteral("primary"), action.primary}};
    }
    return buttons;
}

QStringList DiffBlockModel::labels() const {
    QStringList labels;
    for (const diffcontent::Action& action : actions_) {
        // Checked first, so an armed Discard shows the prompt even when it was also the last
        // button asked.
        if (action.kind == diffcontent::ActionKind::discard && discardArmed_) {
            labels << diffcontent::pressAgainText();
        } else if (asked_ == action.title) {
            labels << diffcontent::askedText();
        } else {
            labels << action.title;
        }
    }
    return labels;
}

QStringList DiffBlockModel::openPaths() const {
    if (staticRender_) {
        return {};
    }
    QStringList paths = open_.values();
    paths.sort();
    return paths;
}

QStringList DiffBlockModel::linesShown() const {
    if (!staticRender_) {
        return openPaths();
    }
    const std::optional<WorktreeDiff> drawn = diff();
    if (!drawn || drawn->files.empty()) {
        return {};
    }
    return {drawn->files.front().path};
}

void DiffBlockModel::toggle(const QString& path) {
    if (!open_.remove(path)) {
        open_.insert(path);
    }
    emit openChanged();
}

void DiffBlockModel::press(int index) {
    if (index < 0 || size_t(index) >= actions_.size()) {
        return;
    }
    // A copy, as a handler of labelsChanged may cause a reload that replaces actions_ before the
    // message is sent.
    const diffcontent::Action action = actions_[size_t(index)];
    const std::optional<WorktreeDiff> drawn = diff();
    const bool risky = action.kind == diffcontent::ActionKind::discard && drawn && drawn->uncommitted.value_or(false);
    // The first risky press only arms Discard and returns; a second within 4000 ms falls through
    // and sends. Pressing another button in between disarms it.
    if (risky && !discardArmed_) {
        discardArmed_ = true;
        disarming_ = platform::Clock::shared().after(discardWindow, this, [this] {
            discardArmed_ = false;
            emit labelsChanged();
        });
        emit labelsChanged();
        return;
    }
    disarm();
    asked_ = action.title;
    emit labelsChanged();
    context_.send(action.message);
}

void DiffBlockModel::disarm() {
    disarming_.cancel();
    discardArmed_ = false;
}

void DiffBlockModel::componentComplete() {
    complete_ = true;
    reload();
}

void DiffBlockModel::reload() {
    // QML sets the properties one by one between classBegin and componentComplete; waiting here
    // avoids a reload for each. An object made in C++ starts out complete.
    if (!complete_) {
        return;
    }
    // Taken before the early returns, so hiding the block or making it a still picture also
    // outdates a load under way.
    const quint64 ask = loads_.ask();
    if (staticRender_ || !shown_) {
        publish();
        return;
    }
    if (!context_.provider().worktreeDiff) {
        loaded_ = true;
        publish();
        return;
    }
    publish();
    loads_.afterSettling(this, ask, [this, ask] { load(ask, path_, context_); });
}

QCoro::Task<> DiffBlockModel::load(quint64 generation, QString path, CanvasContext context) {
    // The model may be destroyed while the coroutine is suspended, so self is tested after each
    // wait, before a member is touched.
    const QPointer<DiffBlockModel> self(this);
    const platform::Result<QString> confined = co_await confineOffThread(context, path);
    if (!self || !loads_.current(generation)) {
        co_return;
    }
    std::optional<WorktreeDiff> diff;
    // A refused path leaves diff empty, which form() then reports as Gone.
    if (confined.ok()) {
        const CanvasProvider::DiffLoader loader = context.provider().worktreeDiff;
        diff = co_await loader(confined.value());
        if (!self || !loads_.current(generation)) {
            co_return;
        }
    }
    diff_ = std::move(diff);
    loaded_ = true;
    publish();
}

void DiffBlockModel::publish() {
    const std::optional<WorktreeDiff> drawn = diff();
    // The rows and their lines are worked out once per diff.
    if (!published_ || *published_ != drawn) {
        header_ = drawn ? diffcontent::header(*drawn) : QVariantMap();
        rows_ = drawn ? diffcontent::rows(*drawn) : QVariantList();
        actions_ = drawn ? diffcontent::actions(*drawn) : std::vector<diffcontent::Action>();
        // The outer optional tells "never published" from "published with no diff".
        published_ = drawn;
    }
    // A new diff may have no uncommitted edits left to guard.
    if (!drawn || !drawn->uncommitted.value_or(false)) {
        disarm();
    }
    emit diffChanged();
    emit labelsChanged();
    emit openChanged();
}
