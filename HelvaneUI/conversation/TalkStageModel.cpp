/*
 * Each getter works out its answer from the store when it is read, so the model keeps no copy that
 * could go stale. Ten separate store signals feed the one `changed` signal, which makes QML read
 * all its bound properties again. The pointer to the store clears itself when the store is
 * destroyed, and the getters then answer as they do before a store is set.
 */
#include "HelvaneUI/conversation/TalkStageModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/TalkLooks.h"

#include <QVariantMap>

TalkStageModel::TalkStageModel(QObject* parent) : QObject(parent) {}

void TalkStageModel::setStore(PresentationStore* store) {
    if (store_) {
        // Cuts the old store's connections to this model. Otherwise a replaced store would keep
        // emitting `changed` here, and setting the same store twice would connect each signal
        // twice.
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (store_) {
        for (auto signal : {&PresentationStore::talkingChanged, &PresentationStore::talkStatusChanged,
                            &PresentationStore::talkLevelChanged, &PresentationStore::talkCaptionChanged,
                            &PresentationStore::talkYouChanged, &PresentationStore::talkPoseDYChanged,
                            &PresentationStore::talkPoseTiltChanged, &PresentationStore::talkPoseDXChanged,
                            &PresentationStore::talkPoseSetChanged, &PresentationStore::voiceLevelChanged}) {
            connect(store_, signal, this, &TalkStageModel::changed);
        }
    }
    // Emitted for a null store too, so views drop the values of the previous one.
    emit changed();
}

bool TalkStageModel::talking() const {
    return store_ && store_->talking();
}

double TalkStageModel::level() const {
    return store_ ? store_->talkLevel() : 0;
}

double TalkStageModel::voiceLevel() const {
    return store_ ? store_->voiceLevel() : 0;
}

bool TalkStageModel::working() const {
    return store_ && talk::working(store_->talkStatus());
}

bool TalkStageModel::nodding() const {
    // Reads through the model's own getters, so without a store it asks about false and 0.
    return talk::nodding(talking(), level());
}

QVariant TalkStageModel::pose() const {
    // An empty variant keeps "no pose" apart from a pose whose three values are all 0.
    if (!store_ || !store_->talkPoseSet()) {
        return {};
    }
    return QVariantMap{{QStringLiteral("dy"), store_->talkPoseDY()},
                       {QStringLiteral("tilt"), store_->talkPoseTilt()},
                       {QStringLiteral("dx"), store_->talkPoseDX()}};
}

bool TalkStageModel::spoken() const {
    // Takes the flag from the same call that gives stageCaption() its text, so the two agree.
    return store_ && talk::stageCaption(store_->talkCaption(), store_->talkStatus()).spoken;
}

QString TalkStageModel::stageCaption() const {
    // Without a store the helper still chooses the text, from an empty caption and no status.
    return store_ ? talk::stageCaption(store_->talkCaption(), store_->talkStatus()).text
                  : talk::stageCaption({}, std::nullopt).text;
}

QString TalkStageModel::captionLine() const {
    return store_ ? talk::captionLine(store_->talkCaption(), store_->talkStatus())
                  : talk::captionLine({}, std::nullopt);
}

QString TalkStageModel::youLine() const {
    return store_ ? talk::youLine(store_->talkYou()) : QString();
}
