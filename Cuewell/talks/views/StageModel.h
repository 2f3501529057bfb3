#pragma once

#include "Cuewell/talks/Deck.h"
#include "Cuewell/talks/Flow.h"
#include "Cuewell/talks/views/Pixels.h"
#include "Cuewell/talks/views/StageDrawing.h"
#include "HelvaneUI/foundation/Motion.h"
#include "Platform/clock/Clock.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class StagePages;

// The state behind a slide stage: the slide shown, which of its pieces are
// still hidden and how each comes in, the part of it the stage is zoomed up
// to, the slide that is leaving and how far the change has got, and the
// drawings of the slides around the current one. The model holds the
// values the views move to and, beside each, the motion they move with;
// every timed step runs on the shared clock. GUI thread only.
class StageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A stage model belongs to its stage.")
    Q_PROPERTY(int slide READ slide NOTIFY slideChanged)
    Q_PROPERTY(int enter READ enterForViews NOTIFY enterChanged)
    Q_PROPERTY(bool forward READ forward NOTIFY forwardChanged)
    Q_PROPERTY(QVariantMap slides READ slidesForViews NOTIFY slidesChanged)
    Q_PROPERTY(QList<int> waiting READ waitingForViews NOTIFY waitingChanged)
    Q_PROPERTY(QVariantMap how READ howForViews NOTIFY howChanged)
    Q_PROPERTY(QRectF closer READ closerForViews NOTIFY closerChanged)
    Q_PROPERTY(int leaving READ leavingSlide NOTIFY oldChanged)
    Q_PROPERTY(QRectF leavingCloser READ leavingCloser NOTIFY oldChanged)
    Q_PROPERTY(double into READ into NOTIFY intoChanged)
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged)
    Q_PROPERTY(Motion intoMotion READ intoMotion NOTIFY intoMotionChanged)
    Q_PROPERTY(Motion waitingMotion READ waitingMotion NOTIFY waitingMotionChanged)
    Q_PROPERTY(Motion closerMotion READ closerMotion NOTIFY closerMotionChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)

public:
    using Drawn = StageDrawing;

    // The slide that is leaving, with the zoom it had.
    struct Leaving {
        int slide = 0;
        std::optional<QRectF> closer;
        bool operator==(const Leaving&) const = default;
    };
    // The zoom that brings a rectangle close: the slide is scaled about its
    // centre, then moved.
    struct Zoom {
        double scale = 1;
        QSizeF offset;
        bool operator==(const Zoom&) const = default;
    };

    // The springs of a change of slides, a piece coming in and a zoom, and
    // their short forms under reduced motion.
    static Motion change(bool reduceMotion);
    static Motion come(bool reduceMotion);
    static Motion zoom(bool reduceMotion);
    // Pieces of one beat come in this far apart.
    static constexpr std::chrono::milliseconds comeStep{120};
    // Slides are drawn 1.25 times as wide as the screen's pixels, at most
    // this wide.
    static constexpr double widestDrawing = 5120;
    static constexpr double drawingOverscan = 1.25;
    // Piece indices stay below this, so slide × 100 + piece names one
    // piece in `how`.
    static constexpr int piecesPerSlide = 100;

    explicit StageModel(QObject* parent = nullptr);
    ~StageModel() override;

    // Shows the flow's first beat of slide 0 on a stage of `screen` points
    // at the screen's scale; the slides are drawn by `pages` (none draws
    // nothing).
    void load(const Deck& deck, const Flow& flow, std::shared_ptr<StagePages> pages, QSizeF screen, double scale);
    // Shows a beat: its slide, the pieces earlier beats of that slide
    // brought in, the beat (none for the bare slide) and how the slide
    // comes in when it changes (none: a fade).
    void go(int slide, const QSet<int>& seen, const std::optional<Beat>& beat,
            std::optional<Beat::Enter> enter = std::nullopt);
    // Forgets the deck, the flow and the pages, and empties the drawings.
    void unload();

    // The zoom that brings `rect` (slide units) close on a slide drawn at
    // `size`.
    static Zoom closer(const QRectF& rect, QSizeF size);

    // The slide's picture cut in two layers: the plate, with the pieces at
    // the positions in `apart` painted over in the slide's background
    // colour, and a picture of each such piece with its place. Never fails:
    // when nothing can be cut the picture is both whole and plate.
    static Drawn take(const QImage& picture, const QSet<int>& apart, const QList<DeckBlock>& pieces);
    // The piece's rectangle widened, left and right, for as long as ink of
    // the analysis copy goes on across its sides, leaving out ink inside the
    // rectangles beside it that do not overlap it.
    static QRectF grown(const QRectF& rect, const Pixels& pixels, const Pixels::Colour& background,
                        const QList<QRectF>& beside);
    // The width the ink of a slide is read at, whatever its drawing width.
    static constexpr int analysisWidth = 960;

    int slide() const { return slide_; }
    Beat::Enter enter() const { return enter_; }
    bool forward() const { return forward_; }
    const QMap<int, Drawn>& slides() const { return slides_; }
    const QSet<int>& waiting() const { return waiting_; }
    const QMap<int, Beat::How>& how() const { return how_; }
    const std::optional<QRectF>& closer() const { return closer_; }
    const std::optional<Leaving>& old() const { return old_; }
    double into() const { return into_; }
    QSizeF size() const { return size_; }
    int turn() const { return turn_; }
    double width() const { return width_; }
    const std::optional<Deck>& deck() const { return deck_; }
    const Motion& intoMotion() const { return intoMotion_; }
    const Motion& waitingMotion() const { return waitingMotion_; }
    const Motion& closerMotion() const { return closerMotion_; }
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);

    // The same values as the views read them.
    int enterForViews() const;
    QVariantMap slidesForViews() const;
    QList<int> waitingForViews() const;
    QVariantMap howForViews() const;
    QRectF closerForViews() const { return closer_.value_or(QRectF()); }
    int leavingSlide() const { return old_ ? old_->slide : -1; }
    QRectF leavingCloser() const { return old_ ? old_->closer.value_or(QRectF()) : QRectF(); }

signals:
    void slideChanged();
    void enterChanged();
    void forwardChanged();
    void slidesChanged();
    void waitingChanged();
    void howChanged();
    void closerChanged();
    void oldChanged();
    void intoChanged();
    void sizeChanged();
    void intoMotionChanged();
    void waitingMotionChanged();
    void closerMotionChanged();
    void reduceMotionChanged();

private:
    void prepare(int slide, int leaving);
    void drawAhead(QList<int> ahead, Deck deck, Flow flow, std::shared_ptr<StagePages> pages, double width);
    void finishChange(int turn);
    // Pieces of the last beat still to come in are brought in at once.
    void bringInArrivals();

    void setSlide(int slide);
    void setEnter(Beat::Enter enter);
    void setForward(bool forward);
    void setSlides(QMap<int, Drawn> slides);
    void setWaiting(const QSet<int>& waiting, const Motion& motion);
    void setHow(const QMap<int, Beat::How>& how);
    void setCloser(const std::optional<QRectF>& closer, const Motion& motion);
    void setOld(const std::optional<Leaving>& old);
    void setInto(double into, const Motion& motion);
    void setSize(QSizeF size);
    void setMotion(Motion& field, const Motion& motion, void (StageModel::*changed)());

    int slide_ = 0;
    Beat::Enter enter_ = Beat::Enter::fade;
    bool forward_ = true;
    QMap<int, Drawn> slides_;
    QSet<int> waiting_;
    QMap<int, Beat::How> how_;
    std::optional<QRectF> closer_;
    std::optional<Leaving> old_;
    double into_ = 1.0;
    QSizeF size_{1280, 720};
    Motion intoMotion_;
    Motion waitingMotion_;
    Motion closerMotion_;
    bool reduceMotion_ = false;

    int turn_ = 0;
    std::optional<Deck> deck_;
    std::optional<Flow> flow_;
    std::shared_ptr<StagePages> pages_;
    double width_ = 1920;
    // The pieces of the last beat that are still to come in, each with its
    // scheduled step.
    QList<QPair<int, platform::ScheduledWork>> arrivals_;
};
