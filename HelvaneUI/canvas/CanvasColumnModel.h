#pragma once

#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "HelvaneUI/foundation/Motion.h"
#include "Platform/clock/Clock.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The state of a canvas column: which blocks show, in which order, where
// each row stands, and the drag that reorders them. Rows are identified by
// their block position, so a block keeps its identity as it moves.
//
// The reveal uncovers the blocks one after another on the shared clock
// (72 ms, then 40 ms per block) whenever a new canvas key arrives; a new
// key stops the old sequence before anything else. A new revision of the
// same key keeps the reveal and the user's order. A canvas drawn whole in
// its place before (a chat row made again after scrolling away) shows every
// block at once: the reveal belongs to its arrival, not to each showing;
// and the order the user dragged its blocks into there is given back to
// the column made again (`arrangement`), which shows them in that order.
class CanvasColumnModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CanvasViewValue canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    // A list of block positions, or null for all blocks in list order.
    Q_PROPERTY(QVariant indices READ indices WRITE setIndices NOTIFY indicesChanged)
    Q_PROPERTY(Edge from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    // Whether the canvas shown was drawn whole here before; a new canvas key
    // clears it.
    Q_PROPERTY(bool shownBefore READ shownBefore WRITE setShownBefore NOTIFY shownBeforeChanged)
    // Whether the blocks come in whole at once, the canvas shown before: the
    // rows show them without their entry.
    Q_PROPERTY(bool arrivedWhole READ arrivedWhole NOTIFY arrivedWholeChanged)
    // The order the user dragged the blocks into, as a list of block
    // positions, or null while they stand in the canvas's own order. It
    // changes as a drag moves a block to another slot; a column that showed
    // another canvas before forgets it.
    Q_PROPERTY(QVariant arrangement READ arrangement WRITE setArrangement NOTIFY arrangementChanged)
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool entered READ entered NOTIFY enteredChanged)
    Q_PROPERTY(int dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(int hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(double dragY READ dragY NOTIFY layoutChanged)
    Q_PROPERTY(QList<int> displayed READ displayed NOTIFY layoutChanged)
    // One entry per block position: `present` (the row is laid out), `y`
    // (its top, the drag offset included), `handle` (the handle shows),
    // `lifted` (it is the dragged row), `leaving` (it left the canvas or the
    // indices and fades out where it last stood).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY layoutChanged)
    // How many rows the column has: the canvas's blocks, and beyond them
    // the rows still fading out.
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    // The block each row draws: the canvas's block at its position, or the
    // one a leaving row showed before it left.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY blocksChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    // The motion the rows' last change of place runs with.
    Q_PROPERTY(Motion slotMotion READ slotMotion NOTIFY slotMotionChanged)
    Q_PROPERTY(Motion entryMotion READ entryMotion CONSTANT)
    Q_PROPERTY(Motion revisionMotion READ revisionMotion CONSTANT)
    // The fade of a row that leaves the column.
    Q_PROPERTY(Motion removalMotion READ removalMotion CONSTANT)
    Q_PROPERTY(Motion hoverMotion READ hoverMotion CONSTANT)
    Q_PROPERTY(QPointF entryOffset READ entryOffset NOTIFY fromChanged)
    Q_PROPERTY(int entryOrigin READ entryOrigin NOTIFY fromChanged)
    Q_PROPERTY(double spacing READ spacingValue CONSTANT)
    Q_PROPERTY(double entryScale READ entryScaleValue CONSTANT)
    Q_PROPERTY(double liftedScale READ liftedScaleValue CONSTANT)
    Q_PROPERTY(QString handleToolTip READ handleToolTip CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)

public:
    // The edge from which blocks enter.
    enum class Edge {
        Top,
        Leading,
        Bottom,
        Trailing
    };
    Q_ENUM(Edge)

    static constexpr double spacing = 12;
    static constexpr double entryScale = 0.97;
    static constexpr double liftedScale = 1.015;
    static double spacingValue() { return spacing; }
    static double entryScaleValue() { return entryScale; }
    static double liftedScaleValue() { return liftedScale; }
    static QString handleToolTip();
    static QFont titleFont();

    explicit CanvasColumnModel(QObject* parent = nullptr);

    CanvasViewValue canvas() const { return canvas_; }
    void setCanvas(const CanvasViewValue& canvas);
    QVariant indices() const;
    void setIndices(const QVariant& indices);
    Edge from() const { return from_; }
    void setFrom(Edge from);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduceMotion);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shownBefore() const { return shownBefore_; }
    void setShownBefore(bool shownBefore);
    bool arrivedWhole() const { return arrivedWhole_; }
    QVariant arrangement() const;
    void setArrangement(const QVariant& arrangement);

    int shown() const { return shown_; }
    bool entered() const { return entered_; }
    int dragging() const { return dragging_.value_or(-1); }
    int hovered() const { return hovered_.value_or(-1); }
    double dragY() const { return dragY_; }
    double dragStartTop() const { return dragStartTop_; }
    std::optional<QList<int>> order() const { return order_; }
    QHash<int, double> heights() const { return heights_; }

    // The indices when present, else every position of the canvas.
    QList<int> base() const;
    // The user's order first (the entries also in the base list), then the
    // base list's other entries in their sequence.
    QList<int> displayed() const;
    static QList<int> displayedOf(const std::optional<QList<int>>& order, const QList<int>& base);
    // The distance from the top of the first row to the top of the row of
    // `block` in `list`: each earlier entry's measured height (0 until
    // measured) plus the spacing; the whole list when `block` is not in it.
    static double top(int block, const QList<int>& list, const QHash<int, double>& heights);

    QVariantList rows() const;
    int rowCount() const { return rowCount_; }
    QVariantList blocks() const;
    // The rows fading out, by block position.
    QList<int> leaving() const;
    double contentHeight() const;
    Motion slotMotion() const { return slotMotion_; }
    static Motion entryMotion();
    static Motion revisionMotion();
    static Motion removalMotion();
    static Motion hoverMotion();
    QPointF entryOffset() const;
    int entryOrigin() const;

    // The column came on screen: the reveal starts, or with a canvas shown
    // before every block shows at once.
    Q_INVOKABLE void start();
    // A row measured its block.
    Q_INVOKABLE void setHeight(int block, double height);
    Q_INVOKABLE void hoverEntered(int block);
    Q_INVOKABLE void hoverLeft(int block);
    // One step of a drag of `block`, `y` points below where it began.
    Q_INVOKABLE void dragChanged(int block, double y);
    Q_INVOKABLE void dragEnded();

signals:
    void canvasChanged();
    void indicesChanged();
    void fromChanged();
    void reduceMotionChanged();
    void staticRenderChanged();
    void shownBeforeChanged();
    void arrivedWholeChanged();
    void arrangementChanged();
    // A drag was dropped: `arrangement` is the order the user left. A view
    // keeping that order listens here, where `arrangementChanged` also
    // says every order given to the column from outside.
    void arrangedByHand();
    void shownChanged();
    void enteredChanged();
    void draggingChanged();
    void hoveredChanged();
    void slotMotionChanged();
    void layoutChanged();
    void blocksChanged();
    void rowCountChanged();

private:
    // A row that left the column: what it drew and where it stood.
    struct Leaving {
        CanvasBlockValue block;
        double y = 0;
    };

    bool rowPresent(int displayedIndex) const;
    bool present(int position, const QList<int>& list) const;
    QHash<int, Leaving> presentRows() const;
    // Whether the blocks the rows draw changed.
    bool fadeOut(const QHash<int, Leaving>& before);
    void forgetLeaving();
    bool keepLeavingAbsent();
    // The blocks the rows draw changed: the rows are counted again.
    void announceBlocks();
    void restartReveal();
    // Every block at once, without the reveal or the rows' entry.
    void showWhole();
    void revealNext(int count);
    void setShown(int shown);
    void setEntered(bool entered);
    void setArrivedWhole(bool arrivedWhole);
    void setOrder(const std::optional<QList<int>>& order);
    void relayout(const Motion& motion);

    CanvasViewValue canvas_;
    // The canvas's blocks, one value each for as long as the canvas stands.
    QList<CanvasBlockValue> canvasBlocks_;
    std::optional<QList<int>> indices_;
    Edge from_ = Edge::Top;
    bool reduceMotion_ = false;
    bool staticRender_ = false;
    bool shownBefore_ = false;
    bool arrivedWhole_ = false;
    bool started_ = false;

    int shown_ = 0;
    bool entered_ = false;
    std::optional<QList<int>> order_;
    QHash<int, double> heights_;
    std::optional<int> dragging_;
    double dragStartTop_ = 0;
    double dragY_ = 0;
    std::optional<int> hovered_;

    Motion slotMotion_;
    platform::ScheduledWork reveal_;
    QHash<int, Leaving> leaving_;
    int rowCount_ = 0;
    platform::ScheduledWork left_;
};
