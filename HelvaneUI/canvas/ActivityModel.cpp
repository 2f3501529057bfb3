/*
 * Decides when the activity record is read and which answer may still be shown. Each setter stores
 * its value, signals and ends in reload(), which either shows the preloaded text at once or starts
 * a load after settling. The number taken from loads_ travels with that load, and an answer whose
 * number is no longer current is dropped.
 */
#include "ActivityModel.h"

#include "HelvaneUI/canvas/ActivityContent.h"

#include <QPointer>

ActivityModel::ActivityModel(QObject* parent) : QObject(parent) {}

void ActivityModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    reload();
}

void ActivityModel::setLast(int last) {
    if (last_ == last) {
        return;
    }
    last_ = last;
    emit lastChanged();
    reload();
}

void ActivityModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    reload();
}

void ActivityModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    // A still picture reloads even when it is hidden, since its text is already at hand.
    if (shown_ || staticRender_) {
        reload();
    } else {
        // A load still running belongs to the appearance that ended.
        loads_.drop();
    }
}

ActivityModel::Form ActivityModel::form() const {
    // No value means nothing has been read yet; an empty list means a record was read and held no
    // entries.
    if (!entries_) {
        return Form::Reading;
    }
    return entries_->empty() ? Form::Empty : Form::Entries;
}

void ActivityModel::componentComplete() {
    // QML sets the initial properties between classBegin() and this call, and reload() returns
    // early meanwhile, so several bindings cause one read.
    complete_ = true;
    reload();
}

void ActivityModel::reload() {
    if (!complete_) {
        return;
    }
    const quint64 ask = loads_.ask();
    if (staticRender_) {
        const std::optional<QString>& preloaded = context_.provider().preloadedActivity;
        // Without a preloaded text this clears the entries, which puts the form back to Reading.
        show(preloaded ? std::optional(ActivityEntry::parse(preloaded->toUtf8(), last_)) : std::nullopt);
        return;
    }
    if (!shown_) {
        return;
    }
    loads_.afterSettling(this, ask, [this, ask] {
        if (const CanvasProvider::TextLoader activity = context_.provider().activity) {
            load(ask, activity);
        }
    });
}

QCoro::Task<> ActivityModel::load(quint64 generation, CanvasProvider::TextLoader activity) {
    // The model can be destroyed while the loader is awaited, so `self` has to be tested before
    // loads_ or any other member is touched.
    const QPointer<ActivityModel> self(this);
    const QString record = co_await activity();
    if (!self || !loads_.current(generation)) {
        co_return;
    }
    show(ActivityEntry::parse(record.toUtf8(), last_));
}

void ActivityModel::show(std::optional<std::vector<ActivityEntry>> entries) {
    // An equal list sends no signal, so reading an unchanged record again does not rebuild the
    // rows in QML.
    if (entries_ == entries) {
        return;
    }
    entries_ = std::move(entries);
    rows_ = entries_ ? activitycontent::rows(*entries_) : QVariantList();
    emit rowsChanged();
}
