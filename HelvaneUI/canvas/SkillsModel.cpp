/*
 * Loads the skills and publishes them as sections, with reload as the one way in. Each reload past
 * the completion check takes a new number from loads_, and a loaded list is shown only while its
 * number is current, so a slow older load can't replace a newer one.
 */
#include "SkillsModel.h"

#include "HelvaneUI/canvas/SkillsBlockLooks.h"

#include <QPointer>

SkillsModel::SkillsModel(QObject* parent) : QObject(parent) {}

void SkillsModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    reload();
}

void SkillsModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    reload();
}

void SkillsModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    // Hiding a live block takes no new number, so a load already under way may still finish and be
    // shown.
    if (shown_ || staticRender_) {
        reload();
    }
}

QString SkillsModel::readingText() {
    return QStringLiteral("Reading skills…");
}

void SkillsModel::componentComplete() {
    complete_ = true;
    reload();
}

void SkillsModel::reload() {
    // classBegin lowers complete_, so bindings set during creation lead to one load; a model made
    // in C++ starts complete.
    if (!complete_) {
        return;
    }
    // Taken before the static branch, so that a load still running can't overwrite the preloaded
    // skills.
    const quint64 ask = loads_.ask();
    if (staticRender_) {
        show(context_.provider().preloadedSkills);
        return;
    }
    if (!shown_) {
        return;
    }
    loads_.afterSettling(this, ask, [this, ask] {
        if (const CanvasProvider::SkillsLoader skills = context_.provider().skills) {
            load(ask, skills);
        }
    });
}

QCoro::Task<> SkillsModel::load(quint64 generation, CanvasProvider::SkillsLoader skills) {
    const QPointer<SkillsModel> self(this);
    QList<SkillInfo> list = co_await skills();
    // The model may be gone after the wait, so `self` is tested before loads_ is touched.
    if (!self || !loads_.current(generation)) {
        co_return;
    }
    show(std::move(list));
}

void SkillsModel::show(std::optional<QList<SkillInfo>> skills) {
    const bool loaded = skills.has_value();
    QVariantList sections = loaded ? SkillsBlockLooks::sections(*skills) : QVariantList();
    // `loaded` is compared too, since an empty list and no list have the same sections.
    if (loaded_ == loaded && sections_ == sections) {
        return;
    }
    loaded_ = loaded;
    sections_ = std::move(sections);
    emit sectionsChanged();
}
