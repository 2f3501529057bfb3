/*
 * Works out the size of an outline hanging from the top of a screen and tells the view when that
 * size, its kind of move or the content changes. Public actions update the opened, folded and
 * asking flags first, then pass a target size to setShape(), often through resize(), which does
 * nothing while the panel is closed or folded. Measured heights are stored per page and capped
 * only when a size is computed.
 */
#include "Cuewell/style/TalkNotchModel.h"

#include "Cuewell/style/TalkModel.h"
#include "Cuewell/style/TalkNotchTexts.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double notchShoulders = 28;
constexpr double islandRestWidth = 180;
constexpr double islandRestHeight = 36;
constexpr double foldedNotchLeast = 290;
constexpr double foldedDrop = 32;
constexpr double islandFoldedWidth = 250;
constexpr double talkPageWidth = 600;
constexpr double placePageWidth = 460;
constexpr double islandContentTop = 20;
constexpr double notchContentGap = 12;
constexpr double contentBottom = 18;
constexpr double screenRoom = 120;
constexpr double tallestOutline = 760;
// A change of a measured height by this much or less is not one.
constexpr double heightSlack = 0.5;

}  // namespace

TalkNotchModel::TalkNotchModel(TalkModel& talk, const Screen& screen, platform::Clock& clock, QObject* parent)
    : QObject(parent), talk_(talk), screen_(screen), clock_(clock) {
    shape_ = rest();
    // waiting() depends on the way too, so a change there has to reach the view through this
    // model's own signal.
    connect(&talk_, &TalkModel::wayChanged, this, &TalkNotchModel::changed);
}

TalkNotchModel::~TalkNotchModel() = default;

double TalkNotchModel::tallest() const {
    return std::min(screen_.height - screenRoom, tallestOutline);
}

QSizeF TalkNotchModel::rest() const {
    return screen_.island ? QSizeF(islandRestWidth, islandRestHeight)
                          : QSizeF(screen_.notchWidth + notchShoulders, screen_.housed ? screen_.top : 0);
}

QSizeF TalkNotchModel::foldedShape() const {
    return screen_.island
               ? QSizeF(islandFoldedWidth, islandRestHeight)
               : QSizeF(std::max(screen_.notchWidth + notchShoulders, foldedNotchLeast), screen_.top + foldedDrop);
}

double TalkNotchModel::contentWidth(Page page) {
    return page == Page::Talk ? talkPageWidth : placePageWidth;
}

double TalkNotchModel::contentTop() const {
    return screen_.island ? islandContentTop : screen_.top + notchContentGap;
}

// The cap leaves room for both insets, so openShape() cannot pass tallest(). On the default screen
// (top 32, height 900) the cap is 760 - 44 - 18 = 698; an unmeasured page counts 300 and opens 44
// + 300 + 18 = 362 high.
double TalkNotchModel::height(Page page) const {
    return std::min(heights_.value(page, unmeasured), tallest() - contentTop() - contentBottom);
}

QSizeF TalkNotchModel::openShape(Page page) const {
    const double width = contentWidth(page) + (screen_.island ? 0 : notchShoulders);
    return {width, contentTop() + height(page) + contentBottom};
}

QString TalkNotchModel::waiting() const {
    if (asking_) {
        return talknotchtexts::systemAsking();
    }
    return talk_.way() == TalkModel::Way::Ask ? talknotchtexts::bringTheAnswer() : talknotchtexts::goOn();
}

void TalkNotchModel::setShape(QSizeF shape, Move move) {
    if (shape_ == shape && moved_ == move) {
        return;
    }
    // Both values are stored before the signal, so a slot reads a size together with the move that
    // belongs to it.
    shape_ = shape;
    moved_ = move;
    emit changed();
}

void TalkNotchModel::setOpened(bool opened) {
    if (opened_ != opened) {
        opened_ = opened;
        emit changed();
    }
}

void TalkNotchModel::setFolded(bool folded) {
    if (folded_ != folded) {
        folded_ = folded;
        emit changed();
    }
}

void TalkNotchModel::setAsking(bool asking) {
    if (asking_ != asking) {
        asking_ = asking;
        emit changed();
    }
}

TalkNotchModel::Move TalkNotchModel::openMove() const {
    return reduceMotion ? Move::Size : Move::Open;
}

void TalkNotchModel::resize(Move move) {
    if (!opened_ || folded_) {
        return;
    }
    setShape(openShape(page_), move);
}

void TalkNotchModel::startFrom(QSizeF size) {
    setShape(size, Move::None);
}

void TalkNotchModel::measured(double height, Page page) {
    const bool first = !heights_.contains(page);
    // The comparison is with the stored height, so small drifts add up: after 300, a 300.4 is
    // dropped but a 300.8 is kept. An unmeasured page compares with 0, so a first height of 0.5 or
    // less is not stored.
    if (std::abs(height - heights_.value(page, 0)) <= heightSlack) {
        return;
    }
    heights_.insert(page, height);
    if (still) {
        resize(Move::None);
        return;
    }
    // The page may have changed by the time this runs; the height then stays stored without moving
    // the outline. The weak pointer expires with the model, so it is tested before any member is
    // read.
    clock_.after(platform::Milliseconds(0), this, [this, alive = std::weak_ptr<bool>(life_), page, first] {
        if (!alive.expired() && page == page_) {
            resize(first && !reduceMotion ? Move::Open : Move::Size);
        }
    });
}

void TalkNotchModel::stopNarration() {
    setUnheard(QString());
    if (stopVoice) {
        stopVoice();
    }
}

void TalkNotchModel::setUnheard(const QString& why) {
    if (unheard_ != why) {
        unheard_ = why;
        emit changed();
    }
}

void TalkNotchModel::place() {
    stopNarration();
    if (page_ != Page::Place) {
        page_ = Page::Place;
        emit changed();
    }
    resize(openMove());
}

// Only the Talk page folds, and only while idle or asking. The size is set directly because
// resize() refuses once the folded flag is up.
void TalkNotchModel::fold() {
    if (!opened_ || folded_ || page_ != Page::Talk || !(asking_ || talk_.phase() == TalkModel::Phase::Idle)) {
        return;
    }
    stopNarration();
    setFolded(true);
    setShape(foldedShape(), Move::Size);
}

void TalkNotchModel::unfold() {
    if (!folded_) {
        return;
    }
    setFolded(false);
    resize(openMove());
}

void TalkNotchModel::arrive() {
    clock_.after(arriveAfter, this, [this, alive = std::weak_ptr<bool>(life_)] {
        if (alive.expired()) {
            return;
        }
        setOpened(true);
        resize(openMove());
    });
}

void TalkNotchModel::leave() {
    setOpened(false);
    setFolded(false);
    setShape(rest(), Move::Close);
}

// The request is taken by value so the callable lives in the coroutine's frame while it is
// suspended. The asking flag goes up before fold(), which would otherwise refuse outside the idle
// phase. The model may be destroyed during either wait, so self is checked after each one before
// members are touched.
QCoro::Task<> TalkNotchModel::ask(std::function<QCoro::Task<>()> request) {
    const QPointer<TalkNotchModel> self(this);
    setAsking(true);
    fold();
    co_await request();
    if (!self) {
        co_return;
    }
    co_await clock_.sleep(unfoldAfterAsking);
    if (!self) {
        co_return;
    }
    setAsking(false);
    unfold();
}
