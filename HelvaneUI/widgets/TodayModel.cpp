/*
 * Loads the day's items through a coroutine and turns them into rows for the view. A change of
 * context or visibility, and the end of QML creation, go through reload, which first breaks off
 * the load under way and then starts a new one if all conditions hold. generation_ ties each load
 * to the reload that began it, so a late answer can't replace a newer list.
 */
#include "HelvaneUI/widgets/TodayModel.h"

#include "HelvaneUI/foundation/ClockTime.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 todoMarker = 0xFFB340;
constexpr quint32 otherMarker = 0x6EA8FE;

bool isTodo(const TodayItem& item) {
    return item.kind == u"todo";
}

}  // namespace

TodayModel::TodayModel(QObject* parent) : QObject(parent) {}

TodayModel::~TodayModel() {
    stop();
}

void TodayModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    reload();
}

void TodayModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    reload();
}

void TodayModel::componentComplete() {
    // Between classBegin and this call reload starts nothing, so the properties set from QML lead
    // to one load instead of one each.
    complete_ = true;
    reload();
}

QString TodayModel::heading() {
    return QCoreApplication::translate("TodayModel", "Today");
}

QString TodayModel::emptyText() {
    return QCoreApplication::translate("TodayModel", "Nothing scheduled today");
}

TodayModel::Row TodayModel::rowOf(const TodayItem& item, const QLocale& locale) {
    // The mask keeps the low 24 bits: 0x80FFB340 becomes 0xFFB340. The item's own colour wins over
    // the marker for its kind.
    const quint32 rgb = item.color.value_or(isTodo(item) ? todoMarker : otherMarker) & 0xFFFFFF;
    QString time;
    if (item.time) {
        time = clockTime(*item.time, locale);
    } else {
        time = isTodo(item) ? QCoreApplication::translate("TodayModel", "To-do")
                            : QCoreApplication::translate("TodayModel", "All day");
    }
    return {item.id, QColor::fromRgb(QRgb(rgb)), time, item.title};
}

QVariantList TodayModel::rows() const {
    QVariantList rows;
    const QLocale locale;
    // first() must not be asked for more than the list holds, hence the smaller of the two: 8
    // items give 6 rows, 2 give 2.
    for (const TodayItem& item : items_.first(std::min<qsizetype>(items_.size(), mostRows))) {
        const Row row = rowOf(item, locale);
        rows.append(
            QVariantMap{{u"id"_s, row.id}, {u"marker"_s, row.marker}, {u"time"_s, row.time}, {u"title"_s, row.title}});
    }
    return rows;
}

// Raising the generation before waking the parked load makes that load see itself as outdated. The
// local pointer keeps the wake alive while it is resumed, with waiting_ already empty.
void TodayModel::stop() {
    ++generation_;
    if (const std::shared_ptr<breakablewait::Wake> waiting = std::exchange(waiting_, {})) {
        waiting->resume();
    }
}

void TodayModel::reload() {
    stop();
    if (!complete_ || !shown_ || !context_.provider().today) {
        return;
    }
    load(generation_);
}

QCoro::Task<> TodayModel::load(quint64 generation) {
    const QPointer<TodayModel> self(this);
    const CanvasProvider provider = context_.provider();
    auto answer = std::make_shared<breakablewait::Answer<QList<TodayItem>>>();
    QCoro::Task<QList<TodayItem>> call = provider.today();
    breakablewait::relay(std::move(call), answer, provider);
    // An answer that is already there is used without parking.
    if (!answer->value) {
        waiting_ = answer->wake;
        breakablewait::Parked parked(*answer->wake);
        co_await parked;
    }
    // After the wait the model may be gone, so self is tested before generation_ is read. An
    // outdated load leaves here without touching waiting_, which may by then belong to a newer
    // load.
    if (!self || generation != generation_ || !answer->value) {
        co_return;
    }
    waiting_.reset();
    if (items_ != *answer->value) {
        items_ = std::move(*answer->value);
        emit itemsChanged();
    }
}

QFont TodayLooks::timeFont() {
    return Fonts::tabular(11);
}

QFont TodayLooks::titleFont() {
    return Fonts::font(12);
}

QFont TodayLooks::emptyFont() {
    return Fonts::font(12);
}
