/*
 * Fills one store with a scripted conversation, a plan and an attention event, then builds a model
 * for each notch mode over that store and the sample results. The callbacks of all models write to
 * one list of calls, which tests read back to see what reached the host. Models hold the store's
 * address and callbacks hold the scene's, so the scene must stay in place and outlive their use.
 */
#include "NotchScene.h"

#include "helvaneui/results/ConversationScript.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/results/ResultFixtures.h"

using namespace Qt::StringLiterals;

NotchScene::NotchScene() {
    conversationscript::say(store_, u"What changed in Brackwell overnight?"_s);
    conversationscript::answer(store_, u"Two bookings moved and the weekly report is ready."_s, u"c1"_s);
    conversationscript::say(store_, u"Plan tomorrow's calls."_s);
    store_.present(Fixtures::samplePlan());
    // The event carries a fixed time, so the scene does not depend on the clock.
    store_.attention()->receive(AttentionEvent{u"e-ready"_s, u"brackwell"_s, AttentionEvent::Category::result,
                                               AttentionEvent::Severity::notable, u"The weekly report is ready"_s,
                                               false, u"k-ready"_s, QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC)},
                                store_.policy(), ForegroundContext::normal);
    for (NotchMode mode : notchmode::allCases()) {
        auto model = std::make_shared<NotchContentModel>();
        model->setMode(mode);
        model->setStore(&store_);
        model->setSnapshot(Fixtures::snapshot(3, 2, std::nullopt));
        model->setActions(actions());
        model->setMedia(MediaState{u"Night Drive"_s, u"Music player"_s, true, DataProvenance::fixture()});
        model->setResults(NotchResults::from(ResultFixtures::demoCatalog(), ResultFixtures::projectNames(),
                                             ResultFixtures::operatorsId));
        models_.append(model);
    }
}

NotchContentModel& NotchScene::model(NotchMode mode) {
    // The mode's number is the index, so the enum must count from zero in the order of allCases(),
    // which filled the list.
    return *models_[qsizetype(mode)];
}

QVariantList NotchScene::models() {
    QVariantList all;
    for (const std::shared_ptr<NotchContentModel>& model : models_) {
        // The variants hold plain pointers, while the scene keeps the ownership.
        all.append(QVariant::fromValue(static_cast<QObject*>(model.get())));
    }
    return all;
}

NotchActions NotchScene::actions() {
    // Each entry names its callback, with arguments where there are some, such as "approve plan-1
    // 4". A media command is written as it comes.
    return NotchActions(
               [this] { calls_ << u"workspace"_s; }, [this] { calls_ << u"collapse"_s; },
               [this] { calls_ << u"expand"_s; }, [this] { calls_ << u"focus"_s; },
               [this](const QString& id, qint64 revision) { calls_ << u"approve %1 %2"_s.arg(id).arg(revision); },
               [this] { calls_ << u"review"_s; }, [this] { calls_ << u"result"_s; }, [this] { calls_ << u"secure"_s; },
               [this](const QString& command) { calls_ << command; })
        .withResults([this](const ResultRef& ref) { calls_ << u"open "_s + ref.resultId; },
                     [this] { calls_ << u"ready"_s; });
}
