/*
 * Turns the state of a shared style model into one map for QML to draw, and passes the page's
 * controls back to that model. Control mostly runs in a circle: an invokable checks its input and
 * calls the model, the model signals, and redraw builds the face afresh but publishes it only when
 * it differs. The way, phase, talk and note last drawn are remembered to tell which kind of change
 * the page should animate. The model is held by reference, so it must be alive while the controls
 * are used; only leave checks that first.
 */
#include "Cuewell/style/views/TalkViewModel.h"

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/TalkModel.h"
#include "Cuewell/style/TalkTexts.h"
#include "Cuewell/style/views/TalkFace.h"

TalkViewModel::TalkViewModel(TalkModel& model, QObject* parent) : QObject(parent), model_(model), alive_(&model) {
    for (const auto signal :
         {&TalkModel::phaseChanged, &TalkModel::levelChanged, &TalkModel::secondsChanged, &TalkModel::heardChanged,
          &TalkModel::noteChanged, &TalkModel::microphoneChanged, &TalkModel::soundChanged, &TalkModel::copiedChanged,
          &TalkModel::topicChanged, &TalkModel::measuredChanged, &TalkModel::talkChanged}) {
        connect(&model_, signal, this, &TalkViewModel::redraw);
    }
    connect(&model_, &TalkModel::wayChanged, this, [this] {
        // Cancelled before the redraw, so the face is drawn from the state after the cancel.
        // pickWay refuses to act outside Idle, so this covers a way set on the shared model by
        // another caller.
        if (model_.phase() == TalkModel::Phase::Recording) {
            model_.cancel();
        }
        redraw();
    });
    Prompter& prompter = model_.prompter();
    connect(&prompter, &Prompter::mineChanged, this, &TalkViewModel::redraw);
    connect(&prompter, &Prompter::otherChanged, this, &TalkViewModel::redraw);
    redraw();
}

QString TalkViewModel::title() {
    return QStringLiteral("How you talk");
}

void TalkViewModel::redraw() {
    QVariantMap face = TalkFace::of(model_);
    if (face == face_) {
        return;
    }
    const int way = static_cast<int>(model_.way());
    const int phase = static_cast<int>(model_.phase());
    StyleMotion::Change change = change_;
    // The way is tested first and wins when the phase changed with it. The drawn values start at
    // -1, so the first drawing takes neither branch and keeps the default kind.
    if (drawnWay_ >= 0 && way != drawnWay_) {
        change = StyleMotion::Change::way;
    } else if (drawnPhase_ >= 0 &&
               (phase != drawnPhase_ || model_.hasTalk() != drawnHasTalk_ || model_.note() != drawnNote_)) {
        change = StyleMotion::Change::column;
    }
    drawnWay_ = way;
    drawnPhase_ = phase;
    drawnHasTalk_ = model_.hasTalk();
    drawnNote_ = model_.note();
    if (change != change_) {
        change_ = change;
        emit changeChanged();
    }
    face_ = std::move(face);
    emit faceChanged();
}

void TalkViewModel::pickWay(int way) {
    // QML passes a plain int, so it is checked before the cast; a value above Write is refused.
    if (way < 0 || way > static_cast<int>(TalkModel::Way::Write) || model_.phase() != TalkModel::Phase::Idle) {
        return;
    }
    model_.setWay(static_cast<TalkModel::Way>(way));
}

void TalkViewModel::pressRecord() {
    if (model_.phase() == TalkModel::Phase::Recording) {
        model_.finish();
    } else {
        model_.record();
    }
}

void TalkViewModel::anotherTopic() {
    // Wraps at the end of the list: with five topics, index 4 gives (4 + 1) % 5 = 0.
    model_.setTopic((model_.topic() + 1) % static_cast<int>(TalkTexts::topics().size()));
}

void TalkViewModel::otherLanguage() {
    model_.otherLanguage();
    redraw();
}

void TalkViewModel::openChat(int index) {
    if (index >= 0 && index < TalkFace::assistants().size()) {
        model_.open(TalkFace::assistants().at(index).url);
    }
}

void TalkViewModel::copyQuestion() {
    model_.copyQuestion();
}

void TalkViewModel::paste() {
    model_.paste();
}

void TalkViewModel::addTrait(int index) {
    if (index >= 0 && index < TalkFace::traits().size()) {
        model_.setTalk(TalkFace::withTrait(model_.talk(), TalkFace::traits().at(index)));
    }
}

void TalkViewModel::clear() {
    model_.setTalk(QString());
}

void TalkViewModel::toggleChange(int index) {
    if (index >= 0 && index < TalkChange::allCases().size()) {
        model_.toggle(TalkChange::allCases().at(index));
    }
}

void TalkViewModel::edit(const QString& text) {
    // Text equal to the model's is not written back, so a field that reports the text it was just
    // given ends the round trip here.
    if (text != model_.talk()) {
        model_.setTalk(text);
    }
}

void TalkViewModel::drop(const QList<QUrl>& urls) {
    model_.take(urls);
}

void TalkViewModel::leave() {
    // The QPointer turns null when the model is destroyed, while the reference would dangle, so
    // this test must come before model_ is touched.
    if (!alive_) {
        return;
    }
    const TalkModel::Phase phase = model_.phase();
    if (phase == TalkModel::Phase::Recording || phase == TalkModel::Phase::Starting) {
        model_.cancel();
    }
}
