/*
 * Stores the day's items and the overnight setting, and works out counts, lines and rows anew on
 * each read. Every setter emits the same signal, so texts that depend on several values, such as
 * the window line, stay in step without tracking which one changed.
 */
#include "HelvaneUI/phone/PhoneNightShiftModel.h"

#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/phone/PhoneListing.h"

#include <algorithm>

PhoneNightShiftModel::PhoneNightShiftModel(QObject* parent) : QObject(parent) {}

// Replaces the whole list. The rows, the subtitle and the eligible count in the window line all
// follow from it.
void PhoneNightShiftModel::setTodos(const QList<PhoneTodo>& todos) {
    todos_ = todos;
    emit shownChanged();
}

void PhoneNightShiftModel::setWindow(const QString& window) {
    window_ = window;
    emit shownChanged();
}

void PhoneNightShiftModel::setEnabled(bool enabled) {
    enabled_ = enabled;
    emit shownChanged();
}

void PhoneNightShiftModel::setProvenance(const DataProvenance& provenance) {
    provenance_ = provenance;
    emit shownChanged();
}

QString PhoneNightShiftModel::title() {
    return QStringLiteral("Today");
}

QString PhoneNightShiftModel::subtitle() const {
    // Three items with one done give "2 open · 1 done".
    return QString::number(openCount()) + QStringLiteral(" open \u00B7 ") + QString::number(doneCount()) +
           QStringLiteral(" done");
}

QString PhoneNightShiftModel::back() {
    return QStringLiteral("Home");
}

QString PhoneNightShiftModel::provenance() const {
    return provenanceName(provenance_);
}

qsizetype PhoneNightShiftModel::openCount() const {
    // Walks the list on each call. doneCount subtracts this result from the size, so the two
    // counts add up to the number of items, and an empty list gives 0 for both.
    return std::count_if(todos_.begin(), todos_.end(), [](const PhoneTodo& todo) { return !todo.done; });
}

QVariantList PhoneNightShiftModel::todoRows() const {
    QVariantList rows;
    for (qsizetype at = 0; at < todos_.size(); ++at) {
        const PhoneTodo& todo = todos_.at(at);
        rows.append(QVariantMap{
            {QStringLiteral("title"), todo.title},
            {QStringLiteral("done"), todo.done},
            {QStringLiteral("symbol"), todo.done ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle")},
            {QStringLiteral("separator"), phonelisting::separated(at, todos_.size())}});
    }
    return rows;
}

QString PhoneNightShiftModel::windowLine() const {
    // One pass over both places, so a window that holds "%1" stays as given
    // and a translation may put the count first.
    return QStringLiteral("%1 \u00B7 %2 eligible").arg(window_, QString::number(openCount()));
}

QString PhoneNightShiftModel::switchLabel() const {
    // Follows the stored flag, so the spoken state matches what the enabled property reports.
    return enabled_ ? QStringLiteral("On") : QStringLiteral("Off");
}

QVariantMap PhoneNightShiftModel::texts() {
    return {{QStringLiteral("header"), QStringLiteral("Night Shift")},
            {QStringLiteral("footer"), QStringLiteral("Only open items are evaluated. Nothing irreversible runs "
                                                      "overnight without a standing approval.")},
            {QStringLiteral("workWhileSleep"), QStringLiteral("Work while I sleep")}};
}
