/*
 * Lays out a column of canvas blocks and drives how they arrive, move, fade out and are dragged.
 * Rows are identified by their position in the canvas throughout; the optional indices choose
 * which of them show, and the optional order sorts those for display. Changes to the canvas,
 * indices, heights, hover or drag update the state first and then go through relayout, which
 * announces the motion the rows should move with. Until start is called no reveal runs; after it,
 * a chain of timers shows the rows one by one, or the whole column comes in at once.
 */
#include "CanvasColumnModel.h"

#include "HelvaneUI/canvas/CanvasMotion.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QQuickItem>
#include <QSet>
#include <QVariantMap>

#include <algorithm>

namespace {

// Block positions as QML gives them, a list of numbers, or none for null.
std::optional<QList<int>> columnPositionsOf(const QVariant& list) {
    // Null and an empty list mean different things: null gives no list, so every block shows in
    // canvas order, while an empty list of indices shows none.
    if (!list.isValid() || list.isNull()) {
        return std::nullopt;
    }
    QList<int> positions;
    for (const QVariant& entry : list.toList()) {
        positions.append(entry.toInt());
    }
    return positions;
}

}  // namespace

CanvasColumnModel::CanvasColumnModel(QObject* parent) : QObject(parent) {}

void CanvasColumnModel::setCanvas(const CanvasViewValue& canvas) {
    if (canvas == canvas_) {
        return;
    }
    // The comparisons and the snapshot of rows all read the old canvas, so they have to come
    // before it is replaced.
    const bool newKey = canvas.key() != canvas_.key();
    // The column's first canvas finds the arrangement it was given for it.
    const bool another = newKey && !canvas_.key().isEmpty();
    const bool newRevision = canvas.rev() != canvas_.rev();
    const QHash<int, Leaving> before = presentRows();
    canvas_ = canvas;
    canvasBlocks_.clear();
    for (int position = 0; position < canvas_.count(); ++position) {
        canvasBlocks_.append(canvas_.block(position));
    }
    emit canvasChanged();
    if (newKey) {
        // A new canvas starts afresh: nothing of the old one fades.
        forgetLeaving();
        if (another) {
            setOrder(std::nullopt);
        }
    } else {
        fadeOut(before);
    }
    announceBlocks();
    if (newKey && started_) {
        // Having shown the previous canvas says nothing about this one. Clearing the flag first
        // matters, because rowPresent counts every row as present while it is set, and the reveal
        // would have nothing to hide.
        setShownBefore(false);
        restartReveal();
        return;
    }
    // A new revision moves the rows with its own spring; any other change keeps the motion in use.
    relayout(newRevision ? revisionMotion() : slotMotion_);
}

QVariant CanvasColumnModel::indices() const {
    if (!indices_) {
        return {};
    }
    return QVariant::fromValue(*indices_);
}

void CanvasColumnModel::setIndices(const QVariant& indices) {
    const std::optional<QList<int>> list = columnPositionsOf(indices);
    if (list == indices_) {
        return;
    }
    // Taken before the indices change, since afterwards the rows that drop out could no longer be
    // told apart or placed.
    const QHash<int, Leaving> before = presentRows();
    indices_ = list;
    emit indicesChanged();
    if (fadeOut(before)) {
        announceBlocks();
    }
    relayout(slotMotion_);
}

void CanvasColumnModel::setFrom(Edge from) {
    if (from_ == from) {
        return;
    }
    from_ = from;
    emit fromChanged();
}

void CanvasColumnModel::setReduceMotion(bool reduceMotion) {
    if (reduceMotion_ == reduceMotion) {
        return;
    }
    reduceMotion_ = reduceMotion;
    emit reduceMotionChanged();
    // Rows still fading are let go at once, and the views are told because those rows drew blocks
    // kept only for the fade.
    if (!leaving_.isEmpty()) {
        forgetLeaving();
        announceBlocks();
    }
    relayout(Motion::none());
}

void CanvasColumnModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    if (!leaving_.isEmpty()) {
        forgetLeaving();
        announceBlocks();
    }
    relayout(Motion::none());
}

void CanvasColumnModel::setShownBefore(bool shownBefore) {
    if (shownBefore_ == shownBefore) {
        return;
    }
    shownBefore_ = shownBefore;
    emit shownBeforeChanged();
    // Once the reveal has finished the rows are all present, so there is nothing left to bring in.
    if (!shownBefore_ || entered_) {
        return;
    }
    // The canvas comes in whole, and told once its reveal runs, at once all
    // the same.
    setArrivedWhole(true);
    if (started_) {
        showWhole();
    } else {
        relayout(Motion::none());
    }
}

QVariant CanvasColumnModel::arrangement() const {
    if (!order_) {
        return {};
    }
    QVariantList positions;
    for (int position : *order_) {
        positions.append(position);
    }
    return positions;
}

void CanvasColumnModel::setArrangement(const QVariant& arrangement) {
    const std::optional<QList<int>> order = columnPositionsOf(arrangement);
    if (order == order_) {
        return;
    }
    // An order set from outside emits arrangementChanged but not arrangedByHand, which comes only
    // from the end of a drag.
    setOrder(order);
    relayout(Motion::none());
}

void CanvasColumnModel::setOrder(const std::optional<QList<int>>& order) {
    if (order_ != order) {
        order_ = order;
        emit arrangementChanged();
    }
}

QList<int> CanvasColumnModel::base() const {
    const int count = canvas_.count();
    QList<int> list;
    if (!indices_) {
        for (int position = 0; position < count; ++position) {
            list.append(position);
        }
        return list;
    }
    // A position outside the canvas, or one named twice, has no row of its
    // own: the rest of the column still draws.
    QSet<int> seen;
    // With four blocks, indices of 2, 7, 2, 0 give 2, 0: the 7 lies outside the canvas and the
    // second 2 is a repeat.
    for (int position : *indices_) {
        if (position >= 0 && position < count && !seen.contains(position)) {
            seen.insert(position);
            list.append(position);
        }
    }
    return list;
}

QList<int> CanvasColumnModel::displayed() const {
    return displayedOf(order_, base());
}

// Positions named by the order come first, and those it does not know follow in base order. An
// order of 3, 1, 9 over a base of 0, 1, 2, 3 gives 3, 1, 0, 2, so an old order still works after
// blocks come or go.
QList<int> CanvasColumnModel::displayedOf(const std::optional<QList<int>>& order, const QList<int>& base) {
    if (!order) {
        return base;
    }
    QList<int> list;
    for (int position : *order) {
        if (base.contains(position)) {
            list.append(position);
        }
    }
    for (int position : base) {
        if (!order->contains(position)) {
            list.append(position);
        }
    }
    return list;
}

// Sums the heights and gaps of the rows ahead of the block. A row not yet measured counts as zero
// high but still takes its gap, and a block missing from the list gets the place after the last
// row.
double CanvasColumnModel::top(int block, const QList<int>& list, const QHash<int, double>& heights) {
    double sum = 0;
    for (int entry : list) {
        if (entry == block) {
            break;
        }
        sum += heights.value(entry, 0) + spacing;
    }
    return sum;
}

// The index is a place in the displayed list, not a canvas position. The reveal's counter decides
// only while none of the other flags is set; any one of them makes the whole column present.
bool CanvasColumnModel::rowPresent(int displayedIndex) const {
    return displayedIndex < shown_ || entered_ || reduceMotion_ || staticRender_ || shownBefore_;
}

bool CanvasColumnModel::present(int position, const QList<int>& list) const {
    const qsizetype at = list.indexOf(position);
    return at >= 0 && rowPresent(int(at));
}

QHash<int, CanvasColumnModel::Leaving> CanvasColumnModel::presentRows() const {
    const QList<int> list = displayed();
    QHash<int, Leaving> rows;
    for (int position = 0; position < canvas_.count(); ++position) {
        if (present(position, list)) {
            rows.insert(position, {canvasBlocks_.value(position), top(position, list, heights_)});
        }
    }
    return rows;
}

// The rows shown before a change of the canvas or of the indices that no
// longer show fade out where they stood, drawing what they drew, for as
// long as the revision's spring runs; a still picture and reduced motion
// let them go at once.
bool CanvasColumnModel::fadeOut(const QHash<int, Leaving>& before) {
    // Runs even for a still picture or reduced motion, so a row that is back stops being drawn as
    // a leaving one. The result tells the caller whether the set of leaving rows changed and the
    // blocks need announcing.
    const bool back = keepLeavingAbsent();
    if (staticRender_ || reduceMotion_) {
        return back;
    }
    const QList<int> list = displayed();
    bool fading = false;
    for (auto row = before.cbegin(); row != before.cend(); ++row) {
        if (!present(row.key(), list) && !leaving_.contains(row.key())) {
            leaving_.insert(row.key(), row.value());
            fading = true;
        }
    }
    if (!fading) {
        return back;
    }
    // One timer serves all the fading rows. A further removal starts it again, so rows from the
    // earlier change are held until the later fade ends too.
    left_.cancel();
    left_ = platform::Clock::shared().after(std::chrono::milliseconds(removalMotion().durationMs), this, [this] {
        leaving_.clear();
        announceBlocks();
        relayout(slotMotion_);
    });
    return true;
}

void CanvasColumnModel::forgetLeaving() {
    left_.cancel();
    leaving_.clear();
}

// A row that shows again draws its block, not the one it faded out with.
bool CanvasColumnModel::keepLeavingAbsent() {
    const QList<int> list = displayed();
    return leaving_.removeIf([&](const auto& row) { return present(row.key(), list); }) > 0;
}

QVariantList CanvasColumnModel::rows() const {
    const QList<int> list = displayed();
    QVariantList rows;
    // Entries follow canvas positions, not display order, so a reorder changes a row's y and not
    // its place in this list.
    for (int position = 0; position < rowCount(); ++position) {
        const bool shown = present(position, list);
        const bool leaving = !shown && leaving_.contains(position);
        const bool lifted = dragging_ == position;
        // A leaving row is no longer in the displayed list, so its y comes from the snapshot taken
        // before the change.
        double y = leaving ? leaving_.value(position).y : top(position, list, heights_);
        if (lifted) {
            y += dragY_;
        }
        // A single row has nowhere to go and gets no handle; a lifted row keeps its handle even
        // when the pointer slips off it.
        const bool handle = list.size() > 1 && !staticRender_ && (hovered_ == position || lifted);
        rows.append(QVariantMap{{QStringLiteral("present"), shown},
                                {QStringLiteral("leaving"), leaving},
                                {QStringLiteral("y"), y},
                                {QStringLiteral("handle"), handle},
                                {QStringLiteral("lifted"), lifted}});
    }
    return rows;
}

QList<int> CanvasColumnModel::leaving() const {
    QList<int> positions = leaving_.keys();
    std::sort(positions.begin(), positions.end());
    return positions;
}

void CanvasColumnModel::announceBlocks() {
    // Rows that are fading may lie beyond the end of a shortened canvas: with two blocks left and
    // position 4 still leaving, the count is 5.
    int count = canvas_.count();
    for (auto row = leaving_.cbegin(); row != leaving_.cend(); ++row) {
        count = std::max(count, row.key() + 1);
    }
    emit blocksChanged();
    if (rowCount_ != count) {
        rowCount_ = count;
        emit rowCountChanged();
    }
}

QVariantList CanvasColumnModel::blocks() const {
    QVariantList blocks;
    for (int position = 0; position < rowCount(); ++position) {
        const auto row = leaving_.constFind(position);
        blocks.append(QVariant::fromValue(row != leaving_.cend() ? row->block : canvasBlocks_.value(position)));
    }
    return blocks;
}

double CanvasColumnModel::contentHeight() const {
    const QList<int> list = displayed();
    double height = 0;
    int present = 0;
    // Stops at the first row not yet present, so the column grows with the reveal. Rows that are
    // fading out take no height.
    for (qsizetype at = 0; at < list.size() && rowPresent(int(at)); ++at) {
        height += heights_.value(list[at], 0);
        ++present;
    }
    // Two rows of 40 and 60 give 100 plus one gap; the lower bound keeps an empty column at zero
    // rather than minus a gap.
    return height + spacing * std::max(0, present - 1);
}

QString CanvasColumnModel::handleToolTip() {
    return QStringLiteral("Drag to move this block");
}

QFont CanvasColumnModel::titleFont() {
    return Fonts::font(15, QFont::DemiBold);
}

Motion CanvasColumnModel::entryMotion() {
    return canvasmotion::reveal();
}

Motion CanvasColumnModel::revisionMotion() {
    return canvasmotion::revision();
}

Motion CanvasColumnModel::removalMotion() {
    return canvasmotion::revision();
}

Motion CanvasColumnModel::hoverMotion() {
    return canvasmotion::hover();
}

// The distance a row starts from its slot, towards the edge it enters from; x grows rightwards and
// y downwards, so top and leading are negative.
QPointF CanvasColumnModel::entryOffset() const {
    switch (from_) {
    case Edge::Leading:
        return {-18, 0};
    case Edge::Trailing:
        return {18, 0};
    case Edge::Bottom:
        return {0, 12};
    case Edge::Top:
        break;
    }
    return {0, -12};
}

// Names the same edge as entryOffset, as a QQuickItem transform origin; a new edge needs a case in
// both.
int CanvasColumnModel::entryOrigin() const {
    switch (from_) {
    case Edge::Leading:
        return QQuickItem::Left;
    case Edge::Trailing:
        return QQuickItem::Right;
    case Edge::Bottom:
        return QQuickItem::Bottom;
    case Edge::Top:
        break;
    }
    return QQuickItem::Top;
}

void CanvasColumnModel::start() {
    // Set before either path, since setCanvas and setShownBefore check it to decide whether they
    // may run or skip a reveal.
    started_ = true;
    if (shownBefore_) {
        showWhole();
    } else {
        restartReveal();
    }
}

void CanvasColumnModel::showWhole() {
    // A step still waiting would otherwise go on counting rows after the column is complete.
    reveal_.cancel();
    setArrivedWhole(true);
    setShown(int(base().size()));
    setEntered(true);
    relayout(Motion::none());
}

void CanvasColumnModel::restartReveal() {
    // The old sequence stops before anything else, so it changes nothing
    // of the new canvas.
    reveal_.cancel();
    setArrivedWhole(false);
    setEntered(false);
    setShown(0);
    const int count = int(base().size());
    // With no rows no timer would run, so the column has to be marked as entered here.
    if (count == 0) {
        setEntered(true);
    } else {
        revealNext(count);
    }
    relayout(Motion::none());
}

// Each timer shows one row and sets the next. For a count of 3 the first comes after the first
// block's delay and two more after the shorter chain's own delay, and the third marks the column
// as entered. The count is fixed when the reveal starts.
void CanvasColumnModel::revealNext(int count) {
    const auto delay = shown_ == 0 ? canvasmotion::firstBlock : canvasmotion::nextBlock;
    reveal_ = platform::Clock::shared().after(delay, this, [this, count] {
        setShown(shown_ + 1);
        if (shown_ >= count) {
            setEntered(true);
        } else {
            revealNext(count);
        }
        relayout(entryMotion());
    });
}

void CanvasColumnModel::setShown(int shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
}

void CanvasColumnModel::setEntered(bool entered) {
    if (entered_ == entered) {
        return;
    }
    entered_ = entered;
    emit enteredChanged();
}

void CanvasColumnModel::setArrivedWhole(bool arrivedWhole) {
    if (arrivedWhole_ == arrivedWhole) {
        return;
    }
    arrivedWhole_ = arrivedWhole;
    emit arrivedWholeChanged();
}

void CanvasColumnModel::setHeight(int block, double height) {
    // The check for the key lets a first height of zero be recorded, which a comparison with the
    // default alone would miss.
    if (heights_.contains(block) && heights_.value(block) == height) {
        return;
    }
    heights_.insert(block, height);
    relayout(Motion::none());
}

void CanvasColumnModel::hoverEntered(int block) {
    if (hovered_ == block) {
        return;
    }
    hovered_ = block;
    emit hoveredChanged();
    relayout(slotMotion_);
}

void CanvasColumnModel::hoverLeft(int block) {
    // Entering the next row may be reported before leaving this one; the late leave must not clear
    // the new row's hover.
    if (hovered_ != block) {
        return;
    }
    hovered_.reset();
    emit hoveredChanged();
    relayout(slotMotion_);
}

void CanvasColumnModel::dragChanged(int block, double y) {
    // The arrangement as the user sees it: the order applied to the rows
    // the column shows now.
    QList<int> current = displayed();
    Motion motion = slotMotion_;
    if (dragging_ != block) {
        dragging_ = block;
        // The start is kept for the whole drag, because the block's own slot moves with each
        // reorder while y is still measured from where the drag began.
        dragStartTop_ = top(block, current, heights_);
        // Fixes the visible order as the arrangement, so that an order exists when the block's
        // offset is worked out from it below.
        setOrder(current);
        motion = Motion::none();
        emit draggingChanged();
    }
    // The dragged block's centre decides its slot: the number of other rows whose centres lie
    // above it. With three rows of 40 and gaps of 10, dragging the first down by 60 puts its
    // centre at 80, past the second's at 70, so the slot is 1.
    const double pointer = y + dragStartTop_ + heights_.value(block, 0) / 2;
    int slot = 0;
    for (int other : current) {
        if (other != block && top(other, current, heights_) + heights_.value(other, 0) / 2 < pointer) {
            ++slot;
        }
    }
    const qsizetype at = current.indexOf(block);
    if (at >= 0 && at != slot) {
        current.removeAt(at);
        current.insert(std::min<qsizetype>(slot, current.size()), block);
        setOrder(current);
        motion = canvasmotion::reorder(reduceMotion_);
    }
    // Takes the slot's own move out of the drag distance, so the block stays under the pointer. In
    // the same example its new top is 50, which leaves 10, and it is still drawn at 60.
    dragY_ = y + dragStartTop_ - top(block, *order_, heights_);
    relayout(motion);
}

void CanvasColumnModel::dragEnded() {
    dragY_ = 0;
    const bool dropped = dragging_.has_value();
    if (dropped) {
        dragging_.reset();
        emit draggingChanged();
    }
    // The offset is already zero, so this motion carries the block from where it was let go into
    // its slot.
    relayout(canvasmotion::drop(reduceMotion_));
    // Announced last, when the order and layout are final; an end without a drag announces
    // nothing.
    if (dropped) {
        emit arrangedByHand();
    }
}

void CanvasColumnModel::relayout(const Motion& motion) {
    // The motion is announced before the layout, so that rows reading their new places already
    // have the motion to move with.
    if (!(slotMotion_ == motion)) {
        slotMotion_ = motion;
        emit slotMotionChanged();
    }
    emit layoutChanged();
}
