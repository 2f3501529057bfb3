#include "Cuewell/talks/views/StageModel.h"

#include "Cuewell/talks/views/StageLook.h"
#include "Cuewell/talks/views/StagePages.h"
#include "HelvaneUI/foundation/SpringCurve.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double changeResponse = 0.8;
constexpr double changeDamping = 0.95;
constexpr double comeResponse = 0.62;
constexpr double comeDamping = 0.86;
constexpr double zoomResponse = 1.15;
constexpr double zoomDamping = 0.94;
// The short forms under reduced motion, and the ease that hides pieces
// again or shows those a jump passed over.
constexpr double reducedChangeSeconds = 0.3;
constexpr double reducedComeSeconds = 0.25;
constexpr double refitSeconds = 0.25;
// The drawings kept around the slide on stage.
constexpr int keptBefore = 1;
constexpr int keptAfter = 2;
constexpr int drawnAhead = 2;

}  // namespace

Motion StageModel::change(bool reduceMotion) {
    return reduceMotion ? Motion::easeInOut(reducedChangeSeconds) : Motion::spring(changeResponse, changeDamping);
}

Motion StageModel::come(bool reduceMotion) {
    return reduceMotion ? Motion::easeInOut(reducedComeSeconds) : Motion::spring(comeResponse, comeDamping);
}

Motion StageModel::zoom(bool reduceMotion) {
    return reduceMotion ? Motion::easeInOut(reducedChangeSeconds) : Motion::spring(zoomResponse, zoomDamping);
}

StageModel::StageModel(QObject* parent) : QObject(parent) {}

StageModel::~StageModel() {
    for (auto& arrival : arrivals_) {
        arrival.second.cancel();
    }
}

void StageModel::setReduceMotion(bool reduce) {
    if (reduce != reduceMotion_) {
        reduceMotion_ = reduce;
        emit reduceMotionChanged();
    }
}

void StageModel::load(const Deck& deck, const Flow& flow, std::shared_ptr<StagePages> pages, QSizeF screen,
                      double scale) {
    bringInArrivals();
    deck_ = deck;
    flow_ = flow;
    pages_ = std::move(pages);
    setSize(screen);
    width_ = std::min(screen.width() * scale * drawingOverscan, widestDrawing);
    setSlide(-1);
    setCloser(std::nullopt, Motion::none());
    setEnter(Beat::Enter::fade);
    setSlides({});
    setHow({});
    setWaiting({}, Motion::none());
    std::optional<Beat> first;
    for (const Beat& beat : flow.beats) {
        if (beat.slide == 0) {
            first = beat;
            break;
        }
    }
    go(0, {}, first, Beat::Enter::fade);
}

void StageModel::go(int slide, const QSet<int>& seen, const std::optional<Beat>& beat,
                    std::optional<Beat::Enter> enter) {
    if (!deck_ || !flow_ || slide < 0 || slide >= deck_->slides.size()) {
        return;
    }
    bringInArrivals();
    const QList<DeckBlock>& pieces = deck_->slides[slide].pieces;
    QSet<int> shown;
    if (beat) {
        shown = QSet<int>(beat->show.cbegin(), beat->show.cend());
    }
    const QSet<int> next = flow_->waiting(slide) - seen - shown;
    std::optional<QRectF> target;
    if (beat && beat->big.value_or(false)) {
        for (const int piece : shown) {
            if (piece >= 0 && piece < pieces.size()) {
                target = target ? target->united(pieces[piece].rect) : pieces[piece].rect;
            }
        }
    }

    if (slide == slide_) {
        QMap<int, Beat::How> how = how_;
        for (const int piece : shown) {
            if (beat->how) {
                how.insert(slide * piecesPerSlide + piece, *beat->how);
            } else {
                how.remove(slide * piecesPerSlide + piece);
            }
        }
        setHow(how);
        QList<int> arriving;
        if (beat) {
            for (const int piece : beat->show) {
                if (waiting_.contains(piece)) {
                    arriving.append(piece);
                }
            }
        }
        const QSet<int> arrived(arriving.cbegin(), arriving.cend());
        if (reduceMotion_) {
            setWaiting(waiting_ - arrived, come(true));
        } else {
            for (qsizetype step = 0; step < arriving.size(); ++step) {
                const int piece = arriving[step];
                if (step == 0) {
                    setWaiting(waiting_ - QSet<int>{piece}, come(false));
                    continue;
                }
                const platform::ScheduledWork work =
                    platform::Clock::shared().after(comeStep * step, this, [this, piece] {
                        arrivals_.removeIf([piece](const auto& arrival) { return arrival.first == piece; });
                        setWaiting(waiting_ - QSet<int>{piece}, come(false));
                    });
                arrivals_.append({piece, work});
            }
        }
        // Pieces still to come in stay hidden until their step.
        QSet<int> stillComing;
        for (const auto& arrival : arrivals_) {
            stillComing.insert(arrival.first);
        }
        if (waiting_ - stillComing != next) {
            setWaiting(next | stillComing, Motion::easeInOut(refitSeconds));
        }
        if (closer_ != target) {
            setCloser(target, zoom(reduceMotion_));
        }
        return;
    }

    const int previous = slide_;
    prepare(slide, previous);
    setForward(previous < slide);
    setEnter(enter.value_or(Beat::Enter::fade));
    if (previous >= 0) {
        setOld(Leaving{previous, closer_});
    }
    setSlide(slide);
    setWaiting(next, Motion::none());
    setCloser(target, Motion::none());
    setInto(previous < 0 ? 1 : 0, Motion::none());
    const int turn = ++turn_;
    if (previous >= 0) {
        // After the current pass, so the views draw the change from its start.
        platform::Clock::shared().after(std::chrono::milliseconds(0), this, [this, turn] { finishChange(turn); });
    }
}

void StageModel::finishChange(int turn) {
    const Motion motion = change(reduceMotion_);
    setInto(1, motion);
    // Logically complete once the spring has settled.
    platform::Clock::shared().after(std::chrono::milliseconds(motion.durationMs), this, [this, turn] {
        if (turn_ == turn) {
            setOld(std::nullopt);
        }
    });
}

void StageModel::unload() {
    bringInArrivals();
    deck_.reset();
    flow_.reset();
    pages_.reset();
    setSlides({});
}

void StageModel::bringInArrivals() {
    if (arrivals_.isEmpty()) {
        return;
    }
    QSet<int> waiting = waiting_;
    for (auto& arrival : arrivals_) {
        arrival.second.cancel();
        waiting.remove(arrival.first);
    }
    arrivals_.clear();
    setWaiting(waiting, come(reduceMotion_));
}

void StageModel::prepare(int slide, int leaving) {
    if (!deck_ || !flow_ || !deck_->pdf) {
        return;
    }
    QMap<int, Drawn> slides = slides_;
    if (!slides.contains(slide) && pages_) {
        if (auto drawn = pages_->draw(slide, flow_->waiting(slide), deck_->slides[slide].pieces, width_)) {
            slides.insert(slide, *drawn);
        }
    }
    for (auto drawing = slides.begin(); drawing != slides.end();) {
        const int at = drawing.key();
        // The slide about to leave keeps its drawing too, so a jump over
        // several slides still shows what is leaving.
        const bool kept =
            (at >= slide - keptBefore && at <= slide + keptAfter) || (old_ && at == old_->slide) || at == leaving;
        drawing = kept ? std::next(drawing) : slides.erase(drawing);
    }
    setSlides(slides);
    QList<int> ahead;
    for (int step = 1; step <= drawnAhead; ++step) {
        if (slide + step < deck_->slides.size() && !slides_.contains(slide + step)) {
            ahead.append(slide + step);
        }
    }
    if (!ahead.isEmpty() && pages_) {
        drawAhead(ahead, *deck_, *flow_, pages_, width_);
    }
}

void StageModel::drawAhead(QList<int> ahead, Deck deck, Flow flow, std::shared_ptr<StagePages> pages, double width) {
    if (ahead.isEmpty()) {
        return;
    }
    const int slide = ahead.takeFirst();
    const QSet<int> apart = flow.waiting(slide);
    const QList<DeckBlock> pieces = deck.slides[slide].pieces;
    StagePages* source = pages.get();
    source->drawLater(slide, apart, pieces, width, this,
                      [this, slide, ahead = std::move(ahead), deck = std::move(deck), flow = std::move(flow),
                       pages = std::move(pages), width](std::optional<Drawn> drawn) mutable {
                          if (deck_ != deck) {
                              return;
                          }
                          if (!slides_.contains(slide) && std::abs(slide - slide_) <= keptAfter && drawn) {
                              QMap<int, Drawn> slides = slides_;
                              slides.insert(slide, std::move(*drawn));
                              setSlides(slides);
                          }
                          drawAhead(std::move(ahead), std::move(deck), std::move(flow), std::move(pages), width);
                      });
}

StageModel::Zoom StageModel::closer(const QRectF& rect, QSizeF size) {
    constexpr double smallest = 0.05;
    const double scale = std::clamp(
        std::min(0.7 / std::max(rect.width(), smallest), 0.6 / std::max(rect.height(), smallest)), 1.15, 2.4);
    const double reach = (scale - 1) * 0.5;
    const double x =
        std::clamp(size.width() * (0.5 - rect.center().x()) * scale, -size.width() * reach, size.width() * reach);
    const double y =
        std::clamp(size.height() * (0.5 - rect.center().y()) * scale, -size.height() * reach, size.height() * reach);
    return {scale, QSizeF(x, y)};
}

int StageModel::enterForViews() const {
    return StageLook::entry(enter_);
}

QVariantMap StageModel::slidesForViews() const {
    QVariantMap map;
    for (auto drawing = slides_.cbegin(); drawing != slides_.cend(); ++drawing) {
        map.insert(QString::number(drawing.key()), QVariant::fromValue(drawing.value()));
    }
    return map;
}

QList<int> StageModel::waitingForViews() const {
    QList<int> list(waiting_.cbegin(), waiting_.cend());
    std::sort(list.begin(), list.end());
    return list;
}

QVariantMap StageModel::howForViews() const {
    QVariantMap map;
    for (auto entry = how_.cbegin(); entry != how_.cend(); ++entry) {
        map.insert(QString::number(entry.key()), StageLook::coming(entry.value()));
    }
    return map;
}

void StageModel::setSlide(int slide) {
    if (slide != slide_) {
        slide_ = slide;
        emit slideChanged();
    }
}

void StageModel::setEnter(Beat::Enter enter) {
    if (enter != enter_) {
        enter_ = enter;
        emit enterChanged();
    }
}

void StageModel::setForward(bool forward) {
    if (forward != forward_) {
        forward_ = forward;
        emit forwardChanged();
    }
}

void StageModel::setSlides(QMap<int, Drawn> slides) {
    slides_ = std::move(slides);
    emit slidesChanged();
}

void StageModel::setMotion(Motion& field, const Motion& motion, void (StageModel::*changed)()) {
    if (!(field == motion)) {
        field = motion;
        emit(this->*changed)();
    }
}

void StageModel::setWaiting(const QSet<int>& waiting, const Motion& motion) {
    if (waiting != waiting_) {
        setMotion(waitingMotion_, motion, &StageModel::waitingMotionChanged);
        waiting_ = waiting;
        emit waitingChanged();
    }
}

void StageModel::setHow(const QMap<int, Beat::How>& how) {
    if (how != how_) {
        how_ = how;
        emit howChanged();
    }
}

void StageModel::setCloser(const std::optional<QRectF>& closer, const Motion& motion) {
    if (closer != closer_) {
        setMotion(closerMotion_, motion, &StageModel::closerMotionChanged);
        closer_ = closer;
        emit closerChanged();
    }
}

void StageModel::setOld(const std::optional<Leaving>& old) {
    old_ = old;
    emit oldChanged();
}

void StageModel::setInto(double into, const Motion& motion) {
    if (into != into_) {
        setMotion(intoMotion_, motion, &StageModel::intoMotionChanged);
        into_ = into;
        emit intoChanged();
    }
}

void StageModel::setSize(QSizeF size) {
    if (size != size_) {
        size_ = size;
        emit sizeChanged();
    }
}
