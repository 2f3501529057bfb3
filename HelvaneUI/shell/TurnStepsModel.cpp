/*
 * Presents the newest steps of a turn as list rows and counts the seconds of the one in progress.
 * Whether a step is live depends on `steps_` and `current_` together, so the setters of both
 * compare before and after, signal what differs and end in updateTimer(), which starts or cancels
 * the tick and renews the counter text. `since_` moves only when the number of steps changes; a
 * new title or another `current` lets the count run on.
 */
#include "HelvaneUI/shell/TurnStepsModel.h"

#include "HelvaneUI/shell/HomeAnswerTexts.h"

#include <algorithm>

TurnStepsModel::TurnStepsModel(QObject* parent)
    : QAbstractListModel(parent),
      fallback_(homeanswertexts::stepsFallback()),
      since_(platform::Clock::shared().now()) {}

void TurnStepsModel::setSteps(const QStringList& steps) {
    if (steps == steps_) {
        return;
    }
    // The old list and the old fallback state must be taken before `steps_` is overwritten:
    // updateRows() needs the former to find the old rows, and showsFallback() reads the field
    // itself.
    const QStringList before = steps_;
    const bool countChanged = steps.size() != before.size();
    const bool fallbackBefore = showsFallback();
    steps_ = steps;
    updateRows(before);
    if (countChanged) {
        restartCounter();
    }
    emit stepsChanged();
    if (fallbackBefore != showsFallback()) {
        emit shapeChanged();
    }
    updateTimer();
}

void TurnStepsModel::setCurrent(const std::optional<QString>& current) {
    if (current == current_) {
        return;
    }
    const bool liveBefore = hasLiveStep();
    const bool fallbackBefore = showsFallback();
    current_ = current;
    // Just the last row can be live, so it is the one row to announce.
    if (liveBefore != hasLiveStep() && !steps_.isEmpty()) {
        const QModelIndex last = index(rowCount() - 1);
        emit dataChanged(last, last, {liveRole});
    }
    emit currentChanged();
    if (fallbackBefore != showsFallback()) {
        emit shapeChanged();
    }
    updateTimer();
}

QVariant TurnStepsModel::currentValue() const {
    return current_ ? QVariant(*current_) : QVariant();
}

void TurnStepsModel::setCurrentValue(const QVariant& current) {
    // QML's undefined arrives as an invalid variant and its null as a null one; both tests are
    // needed to turn either into none.
    setCurrent(current.isValid() && !current.isNull() ? std::optional<QString>(current.toString()) : std::nullopt);
}

void TurnStepsModel::setFallback(const QString& fallback) {
    if (fallback == fallback_) {
        return;
    }
    fallback_ = fallback;
    emit fallbackChanged();
}

void TurnStepsModel::setStatic(bool isStatic) {
    if (isStatic == isStatic_) {
        return;
    }
    isStatic_ = isStatic;
    emit isStaticChanged();
    updateTimer();
}

bool TurnStepsModel::hasLiveStep() const {
    // Only the last step is compared, so an earlier step with the same title doesn't count as
    // live.
    return current_ && !steps_.isEmpty() && *current_ == steps_.last();
}

QString TurnStepsModel::accessibleLabel() {
    return homeanswertexts::stepsLabel();
}

QString TurnStepsModel::counterText(qint64 seconds) {
    if (seconds < firstCountedSecond) {
        return {};
    }
    return homeanswertexts::elapsed(seconds);
}

int TurnStepsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(steps_.size() - firstShown());
}

QVariant TurnStepsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // With 8 steps the first shown is 2, so row 0 has key 2 and row 5 has key 7.
    const qsizetype at = firstShown() + index.row();
    switch (role) {
    case keyRole:
        return int(at);
    case titleRole:
        return steps_.at(at);
    case liveRole:
        return at == steps_.size() - 1 && hasLiveStep();
    case lastRole:
        return at == steps_.size() - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> TurnStepsModel::roleNames() const {
    return {{keyRole, "key"}, {titleRole, "title"}, {liveRole, "live"}, {lastRole, "last"}};
}

qsizetype TurnStepsModel::firstShown() const {
    return std::max<qsizetype>(0, steps_.size() - shownSteps);
}

// Rows are the keys [first, end) of the steps; a change keeps the rows whose
// keys stay, removes those that left at either end and adds the new ones.
void TurnStepsModel::updateRows(const QStringList& before) {
    // From 6 steps to 7 the keys go from [0, 6) to [1, 7) and [1, 6) is kept: row 0 is removed, a
    // row is inserted at 5, and rows 0 to 4 are announced as changed.
    const qsizetype oldFirst = std::max<qsizetype>(0, before.size() - shownSteps);
    const qsizetype oldEnd = before.size();
    const qsizetype newFirst = firstShown();
    const qsizetype newEnd = steps_.size();
    const qsizetype keepFirst = std::max(oldFirst, newFirst);
    const qsizetype keepEnd = std::min(oldEnd, newEnd);
    // No key survives when either list is empty or the jump is large: 3 steps to 10 go from [0, 3)
    // to [4, 10).
    if (keepFirst >= keepEnd) {
        beginResetModel();
        endResetModel();
        return;
    }
    // Rows whose keys left at the end (a shorter list), then at the start.
    if (oldEnd > keepEnd) {
        // These rows are counted from `oldFirst`, so they must go before rows are inserted at the
        // start. From 8 steps to 7, row 5 leaves here and key 1 then enters at row 0.
        beginRemoveRows({}, int(keepEnd - oldFirst), int(oldEnd - oldFirst - 1));
        endRemoveRows();
    }
    if (keepFirst > oldFirst) {
        beginRemoveRows({}, 0, int(keepFirst - oldFirst - 1));
        endRemoveRows();
    }
    if (newFirst < keepFirst) {
        beginInsertRows({}, 0, int(keepFirst - newFirst - 1));
        endInsertRows();
    }
    if (newEnd > keepEnd) {
        // Counted from `newFirst`, which holds only after the start of the list has been settled.
        beginInsertRows({}, int(keepEnd - newFirst), int(newEnd - newFirst - 1));
        endInsertRows();
    }
    // The kept rows: a new title, or a new last row.
    emit dataChanged(index(int(keepFirst - newFirst)), index(int(keepEnd - newFirst - 1)));
}

void TurnStepsModel::restartCounter() {
    since_ = platform::Clock::shared().now();
    // A tick still pending would keep the rhythm of the old start; once it is cancelled,
    // updateTimer() at the end of setSteps() can schedule one that fits the new `since_`.
    tick_.cancel();
    updateCounter();
}

void TurnStepsModel::updateTimer() {
    const bool wanted = hasLiveStep() && !isStatic_;
    if (!wanted) {
        tick_.cancel();
    } else if (!tick_.isPending()) {
        // Ticks fall on whole seconds after the counter's start.
        const qint64 sinceMs = since_.msecsTo(platform::Clock::shared().now());
        // At 2300 ms the wait is 700 ms, and exactly on a second it is a full 1000. The lower
        // bound of 0 keeps the wait within a second if the clock was set back.
        const qint64 toNext = 1000 - (std::max<qint64>(0, sinceMs) % 1000);
        tick_ = platform::Clock::shared().after(platform::Milliseconds(toNext), this, [this] {
            // The single shot replaces itself with the steady tick; the direct call after it shows
            // the second just reached.
            tick_ = platform::Clock::shared().every(platform::Milliseconds(1000), this, [this] { updateCounter(); });
            updateCounter();
        });
    }
    updateCounter();
}

void TurnStepsModel::updateCounter() {
    QString text;
    if (hasLiveStep() && !isStatic_) {
        text = counterText(since_.secsTo(platform::Clock::shared().now()));
    }
    // The first two seconds give an empty text and so no signal. When the step stops being live,
    // the same comparison clears a counter that was showing.
    if (text != counter_) {
        counter_ = text;
        emit counterChanged();
    }
}
