/*
 * Keeps the calendar's selection, shown month, mode and entries, and turns them into the titles,
 * cells and agenda rows a view reads. Setters change the state and refresh then rebuilds one
 * snapshot, shown_, and signals only the parts that differ; most getters read that snapshot.
 * Entries are found through byDay_, an index by local day that bucket must rebuild before refresh
 * whenever the entries or the calendar context change. The selected day, the month shown (anchor_)
 * and the keyboard's two days are kept apart, so the keyboard can move without selecting.
 */
#include "HelvaneUI/activity/CalendarModel.h"

#include "HelvaneUI/activity/CalendarDayKeys.h"
#include "HelvaneUI/activity/CalendarLooks.h"
#include "HelvaneUI/activity/CalendarTexts.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

namespace {

// The day is the local one, whatever zone the moment carries: 23:30 UTC on 4 May falls on 5 May
// where local time is two hours ahead.
QDate dayOf(const QDateTime& moment) {
    return moment.toLocalTime().date();
}

bool sameMonth(const QDateTime& first, const QDateTime& second) {
    const QDate a = dayOf(first);
    const QDate b = dayOf(second);
    return a.year() == b.year() && a.month() == b.month();
}

// The day goes out as ISO text, the form selectDayNamed reads back. Bold and ring are derived
// here: a selected day gets the ring unless it is also today, while either one makes the number
// bold.
QVariantMap cellMap(const CalendarModel::DayCell& cell) {
    QVariantList dots;
    for (const QColor& dot : cell.dots) {
        dots.append(dot);
    }
    return {{QStringLiteral("day"), cell.day.toString(Qt::ISODate)},
            {QStringLiteral("number"), cell.day.day()},
            {QStringLiteral("inMonth"), cell.inMonth},
            {QStringLiteral("today"), cell.isToday},
            {QStringLiteral("selected"), cell.isSelected},
            {QStringLiteral("bold"), cell.isToday || cell.isSelected},
            {QStringLiteral("ring"), cell.isSelected && !cell.isToday},
            {QStringLiteral("dots"), dots},
            {QStringLiteral("accessibleLabel"), cell.accessibleLabel}};
}

}  // namespace

CalendarModel::CalendarModel(QObject* parent)
    : CalendarModel(platform::Clock::shared().now(), CalendarMode::month, parent) {}

// The strip's day is copied from keyDay_, and members are initialised in the order the class
// declares them, so keyDay_ has to be declared first.
CalendarModel::CalendarModel(const QDateTime& selected, CalendarMode mode, QObject* parent)
    : QObject(parent),
      selected_(selected),
      anchor_(selected),
      keyDay_(dayOf(selected)),
      stripKeyDay_(keyDay_),
      mode_(mode) {
    connect(&context_, &CalendarContext::changed, this, [this] {
        // An entry's day depends on local time, so the index is rebuilt first; refresh would
        // otherwise fill cells and agenda from the old days.
        bucket();
        refresh();
    });
    refresh();
}

void CalendarModel::setSelected(const QDateTime& selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    // Both keyboard days return to the selection. This comes before setAnchor, which then finds
    // keyDay_ already in the new month and leaves it alone.
    keyDay_ = dayOf(selected_);
    stripKeyDay_ = keyDay_;
    // Sent before the refresh, so a listener that reads titles or cells at this point still gets
    // the previous snapshot; the signals refresh sends announce the new one.
    emit selectedChanged();
    if (!sameMonth(selected_, anchor_)) {
        setAnchor(selected_);
    }
    refresh();
}

void CalendarModel::setMode(CalendarMode mode) {
    if (mode == mode_) {
        return;
    }
    // No refresh is needed: the snapshot holds the grid, the week and the agenda whatever the
    // mode, and segments and currentSegment read mode_ directly.
    mode_ = mode;
    emit modeChanged();
}

QString CalendarModel::modeName() const {
    return calendarmode::name(mode_);
}

void CalendarModel::setModeName(const QString& name) {
    // A name that is no mode leaves the mode as it is.
    if (const std::optional<CalendarMode> mode = calendarmode::named(name)) {
        setMode(*mode);
    }
}

void CalendarModel::setHeaderParts(const QStringList& parts) {
    if (parts == headerParts_) {
        return;
    }
    headerParts_ = parts;
    emit headerPartsChanged();
    refresh();
}

// Changes the month shown without rebuilding the snapshot; the callers here run refresh
// afterwards, once their other changes are in place.
void CalendarModel::setAnchor(const QDateTime& anchor) {
    if (anchor == anchor_) {
        return;
    }
    anchor_ = anchor;
    const QDate shown = dayOf(anchor_);
    if (keyDay_.year() != shown.year() || keyDay_.month() != shown.month()) {
        // A keyboard day outside the new month would have no cell to stand on. It goes to the
        // selected day if that month holds it, else to the 1st; a day already in the month stays.
        keyDay_ = sameMonth(selected_, anchor_) ? dayOf(selected_) : QDate(shown.year(), shown.month(), 1);
    }
    emit anchorChanged();
}

void CalendarModel::setItems(QList<CalendarItem> items) {
    items_ = std::move(items);
    bucket();
    refresh();
}

void CalendarModel::setOnAdd(std::function<void(const QDateTime&)> onAdd) {
    onAdd_ = std::move(onAdd);
    emit actionsChanged();
}

void CalendarModel::setOnOpen(std::function<void(const CalendarItem&)> onOpen) {
    onOpen_ = std::move(onOpen);
    emit actionsChanged();
}

// The index holds positions in items_, not copies, so it is valid only until items_ is replaced;
// setItems therefore calls this straight after storing the new list.
void CalendarModel::bucket() {
    byDay_.clear();
    for (qsizetype index = 0; index < items_.size(); ++index) {
        byDay_[dayOf(items_[index].start)].append(index);
    }
    for (QList<qsizetype>& day : byDay_) {
        // Entries of one day run by start time, and a stable sort leaves those with equal starts
        // in the order they were given.
        std::stable_sort(day.begin(), day.end(),
                         [this](qsizetype a, qsizetype b) { return items_[a].start < items_[b].start; });
    }
}

QList<CalendarItem> CalendarModel::itemsOn(QDate day) const {
    QList<CalendarItem> found;
    for (const qsizetype index : byDay_.value(day)) {
        found.append(items_[index]);
    }
    return found;
}

QList<CalendarItem> CalendarModel::itemsOn(const QDateTime& moment) const {
    return itemsOn(dayOf(moment));
}

// A lower rank takes a dot first. An entry without a state ranks 9, behind even done at 5.
int CalendarModel::dotRank(const std::optional<CalendarItem::State>& state) {
    if (!state) {
        return 9;
    }
    switch (*state) {
    case CalendarItem::State::late:
        return 0;
    case CalendarItem::State::blocked:
        return 1;
    case CalendarItem::State::running:
        return 2;
    case CalendarItem::State::waiting:
        return 3;
    case CalendarItem::State::planned:
        return 4;
    case CalendarItem::State::done:
        return 5;
    }
    return 9;
}

CalendarModel::DayCell CalendarModel::dayCell(QDate day, bool inMonth) const {
    DayCell cell;
    cell.day = day;
    cell.inMonth = inMonth;
    cell.isToday = day == dayOf(platform::Clock::shared().now());
    cell.isSelected = day == dayOf(selected_);
    QList<CalendarItem> items = itemsOn(day);
    // This sorts a copy, so the agenda keeps its order by time. Entries of equal rank stay in
    // start order because the sort is stable.
    std::stable_sort(items.begin(), items.end(),
                     [](const CalendarItem& a, const CalendarItem& b) { return dotRank(a.state) < dotRank(b.state); });
    // At most three dots are kept: a done, a late, a planned and a blocked entry rank 5, 0, 4 and
    // 1, so the dots are late, blocked and planned. The label below still counts all four.
    for (qsizetype index = 0; index < std::min<qsizetype>(3, items.size()); ++index) {
        cell.dots.append(CalendarLooks::dotColour(items[index]));
    }
    cell.accessibleLabel = calendartexts::completeDate(day.startOfDay(), calendar().locale);
    if (!items.isEmpty()) {
        cell.accessibleLabel += QStringLiteral(", %1 items").arg(items.size());
    }
    return cell;
}

QList<CalendarModel::DayCell> CalendarModel::cellsOf(const QList<QDate>& days, bool dimOtherMonths) const {
    const QDate anchorDay = dayOf(anchor_);
    QList<DayCell> cells;
    cells.reserve(days.size());
    for (const QDate day : days) {
        // The week strip passes false, so its days all count as in the month and none is dimmed
        // where a week spans two months.
        const bool inMonth = !dimOtherMonths || (day.year() == anchorDay.year() && day.month() == anchorDay.month());
        cells.append(dayCell(day, inMonth));
    }
    return cells;
}

QList<CalendarModel::DayCell> CalendarModel::monthCells() const {
    return cellsOf(CalendarGrid::days(dayOf(anchor_), calendar()), true);
}

QList<CalendarModel::DayCell> CalendarModel::weekCells() const {
    return cellsOf(CalendarGrid::week(dayOf(selected_), calendar()), false);
}

void CalendarModel::step(int direction) {
    // Only the sign of the direction matters, and zero counts as forward.
    const int d = direction < 0 ? -1 : 1;
    const QDateTime local = selected_.toLocalTime();
    switch (mode_) {
    case CalendarMode::day:
    case CalendarMode::week: {
        // The step is taken in local time, so the time of day is kept across a daylight-saving
        // change where that time exists.
        const QDateTime moved = local.addDays(mode_ == CalendarMode::day ? d : 7 * d);
        setSelected(moved.isValid() ? moved : selected_);
        // setSelected moves the anchor only when the month changes; this makes it follow a step
        // within the month as well.
        setAnchor(selected_);
        refresh();
        return;
    }
    case CalendarMode::month: {
        // Where the keyboard turned the grid away from the selected day's
        // month, the controls turn the grid from the month shown and leave
        // the selection where it is.
        const bool selectionShown = sameMonth(selected_, anchor_);
        const QDateTime anchor = anchor_.toLocalTime().addMonths(d);
        setAnchor(anchor.isValid() ? anchor : anchor_);
        // addMonths shortens the day where the month needs it: 31 January goes to the last day of
        // February, and one more step then starts from that day, not from the 31st.
        const QDateTime moved = local.addMonths(d);
        if (selectionShown && moved.isValid()) {
            setSelected(moved);
        }
        refresh();
        return;
    }
    }
}

void CalendarModel::showToday() {
    setSelected(platform::Clock::shared().now());
    // Needed even when the selection already lay in this month, because setSelected leaves the
    // anchor alone in that case.
    setAnchor(platform::Clock::shared().now());
    refresh();
}

void CalendarModel::selectDay(QDate day) {
    if (day.isValid()) {
        // Picking a day puts the selection at its first moment, so add then passes on that moment
        // and not the time selected before.
        setSelected(day.startOfDay());
    }
}

void CalendarModel::selectDayNamed(const QString& day) {
    // Text that is no ISO date gives an invalid day, which selectDay ignores.
    selectDay(QDate::fromString(day, Qt::ISODate));
}

// Moves the keyboard's day in the grid and turns the grid when that day leaves the month shown.
// The selection stays until a pick.
void CalendarModel::moveKeyDay(int days) {
    const QDate moved = keyDay_.addDays(days);
    if (!moved.isValid()) {
        return;
    }
    // Set before setAnchor, which would otherwise find the old day outside the new month and
    // replace it with the selected day or the 1st.
    keyDay_ = moved;
    const QDate shown = dayOf(anchor_);
    if (moved.year() != shown.year() || moved.month() != shown.month()) {
        setAnchor(moved.startOfDay());
    }
    refresh();
}

// Returns whether the key was used, so that an unused one can go on to others. A used key returns
// true even when the day could not move.
bool CalendarModel::pressKey(int key, int modifiers) {
    using calendardaykeys::Move;
    // The first and last day of the keyboard's day's week, in the grid's
    // order of weekdays.
    auto toWeeksEnd = [this](bool first) {
        const QList<QDate> week = CalendarGrid::week(keyDay_, calendar());
        if (!week.isEmpty()) {
            // The distance is signed: in a week from Sunday, a Wednesday gives -3 for Home and 3
            // for End. Going through moveKeyDay lets Home or End turn the grid when the week
            // crosses into another month.
            moveKeyDay(int(keyDay_.daysTo(first ? week.first() : week.last())));
        }
    };
    switch (calendardaykeys::of(key, modifiers)) {
    case Move::none:
        return false;
    case Move::dayBack:
        moveKeyDay(-1);
        return true;
    case Move::dayOn:
        moveKeyDay(1);
        return true;
    case Move::weekBack:
        moveKeyDay(-7);
        return true;
    case Move::weekOn:
        moveKeyDay(7);
        return true;
    case Move::weekStart:
        toWeeksEnd(true);
        return true;
    case Move::weekEnd:
        toWeeksEnd(false);
        return true;
    case Move::pick:
        selectDay(keyDay_);
        return true;
    }
    return false;
}

// Moves the keyboard's day within the selected week only. The week never changes here, so Up and
// Down are left to others.
bool CalendarModel::pressStripKey(int key, int modifiers) {
    using calendardaykeys::Move;
    // Both positions come from the last snapshot; an empty week makes this -1, and moveTo then
    // does nothing.
    const qsizetype last = shown_.week.size() - 1;
    const qsizetype at = shown_.stripKeyIndex;
    auto moveTo = [this, last](qsizetype index) {
        if (last >= 0) {
            // Clamping stops the move at the strip's ends: Right on the last day, position 6, asks
            // for 7 and stays on 6.
            stripKeyDay_ = shown_.week[std::clamp<qsizetype>(index, 0, last)].day;
            refresh();
        }
    };
    switch (calendardaykeys::of(key, modifiers)) {
    case Move::none:
    case Move::weekBack:
    case Move::weekOn:
        return false;
    case Move::dayBack:
        moveTo(at - 1);
        return true;
    case Move::dayOn:
        moveTo(at + 1);
        return true;
    case Move::weekStart:
        moveTo(0);
        return true;
    case Move::weekEnd:
        moveTo(last);
        return true;
    case Move::pick:
        selectDay(stripKeyDay_);
        return true;
    }
    return false;
}

void CalendarModel::selectMode(const QString& name) {
    setModeName(name);
}

void CalendarModel::add() {
    if (onAdd_) {
        onAdd_(selected_);
    }
}

void CalendarModel::open(int row) {
    // The row counts in the agenda of the last snapshot, the same list and order rows gives the
    // view; a row outside it is ignored.
    if (!onOpen_ || row < 0 || row >= shown_.day.size()) {
        return;
    }
    onOpen_(shown_.day[row]);
}

QVariantList CalendarModel::segments() const {
    QVariantList list;
    for (const CalendarMode mode : calendarmode::allCases) {
        list.append(QVariantMap{{QStringLiteral("mode"), calendarmode::name(mode)},
                                {QStringLiteral("label"), CalendarLooks::modeLabel(mode)},
                                {QStringLiteral("current"), mode == mode_}});
    }
    return list;
}

int CalendarModel::currentSegment() const {
    // The index matches the order of segments, as both follow allCases.
    return int(std::find(calendarmode::allCases.begin(), calendarmode::allCases.end(), mode_) -
               calendarmode::allCases.begin());
}

QString CalendarModel::monthTitle() const {
    return shown_.monthTitle;
}

QString CalendarModel::yearTitle() const {
    return shown_.yearTitle;
}

QString CalendarModel::yearRun() const {
    // The space belongs to the text so that the header measures the year together with its gap
    // after the month.
    return u' ' + shown_.yearTitle;
}

QString CalendarModel::headerLine() const {
    return shown_.headerLine;
}

int CalendarModel::gridKey() const {
    return shown_.gridKey;
}

QStringList CalendarModel::monthNames() const {
    return shown_.monthNames;
}

QStringList CalendarModel::weekdayHeadings() const {
    return shown_.headings;
}

QVariantList CalendarModel::gridRows() const {
    QVariantList rows;
    for (qsizetype row = 0; row < 6; ++row) {
        QVariantList cells;
        for (qsizetype column = 0; column < 7; ++column) {
            const qsizetype index = row * 7 + column;
            // The shape is six rows of seven even when the grid has no days; an empty value then
            // stands in each missing place.
            cells.append(index < shown_.grid.size() ? QVariant(cellMap(shown_.grid[index])) : QVariant());
        }
        rows.append(QVariant(cells));
    }
    return rows;
}

int CalendarModel::keyRow() const {
    // The grid is one flat list of rows of seven: index 17 is row 2, column 3. Without a keyboard
    // day both are -1.
    return shown_.keyIndex < 0 ? -1 : int(shown_.keyIndex / 7);
}

int CalendarModel::keyColumn() const {
    return shown_.keyIndex < 0 ? -1 : int(shown_.keyIndex % 7);
}

QString CalendarModel::keyDayLabel() const {
    // The index is tested first because -1 marks a keyboard day with no cell.
    return shown_.keyIndex < 0 ? QString() : shown_.grid[shown_.keyIndex].accessibleLabel;
}

int CalendarModel::stripKeyColumn() const {
    return int(shown_.stripKeyIndex);
}

QString CalendarModel::stripKeyDayLabel() const {
    return shown_.stripKeyIndex < 0 ? QString() : shown_.week[shown_.stripKeyIndex].accessibleLabel;
}

QVariantList CalendarModel::weekDays() const {
    QVariantList days;
    for (const DayCell& cell : shown_.week) {
        days.append(QVariantMap{{QStringLiteral("heading"),
                                 calendartexts::weekdayShort(cell.day.startOfDay(), calendar().locale).toUpper()},
                                {QStringLiteral("cell"), cellMap(cell)}});
    }
    return days;
}

QString CalendarModel::dayTitle() const {
    return shown_.dayTitle;
}

QString CalendarModel::loadLineText() const {
    return shown_.loadLine.value_or(QString());
}

bool CalendarModel::dayIsEmpty() const {
    return shown_.day.isEmpty();
}

QVariantList CalendarModel::rows() const {
    QVariantList rows;
    for (const CalendarItem& item : shown_.day) {
        const bool done = item.state == CalendarItem::State::done;
        QString timeLine = timeText(item, calendar().locale);
        if (item.detail) {
            timeLine += QStringLiteral(" · ") + *item.detail;
        }
        // The keys match CalendarLooks::emptyRow. Missing texts go out as empty strings, and
        // hasNote and hasWho tell a missing text from one that is present but empty.
        rows.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("timeLine"), timeLine},
            {QStringLiteral("note"), item.note.value_or(QString())},
            {QStringLiteral("hasNote"), item.note.has_value()},
            {QStringLiteral("state"), item.state ? CalendarItem::stateName(*item.state) : QString()},
            {QStringLiteral("done"), done},
            {QStringLiteral("barColour"), CalendarLooks::barColour(item)},
            {QStringLiteral("barHeight"), barHeight(item)},
            {QStringLiteral("who"), item.who.value_or(QString())},
            {QStringLiteral("hasWho"), item.who.has_value()},
            {QStringLiteral("provider"), item.provider ? item.provider->rawValue() : QString()},
            {QStringLiteral("running"), item.state == CalendarItem::State::running},
        });
    }
    return rows;
}

// Counts open work for each name. Entries that are done, have no state or have no name are left
// out, and without any left there is no line at all.
std::optional<QString> CalendarModel::loadLine(const QList<CalendarItem>& items) {
    // The hash has no order of its own, so this list keeps the names in order of first appearance:
    // entries for A, B and A give "A 2 · B 1".
    QStringList names;
    QHash<QString, int> counts;
    for (const CalendarItem& item : items) {
        if (!item.state || *item.state == CalendarItem::State::done || !item.who) {
            continue;
        }
        if (!counts.contains(*item.who)) {
            names.append(*item.who);
        }
        ++counts[*item.who];
    }
    if (names.isEmpty()) {
        return std::nullopt;
    }
    QStringList parts;
    for (const QString& name : names) {
        parts.append(name + u' ' + QString::number(counts.value(name)));
    }
    return parts.join(QStringLiteral(" · "));
}

QString CalendarModel::timeText(const CalendarItem& item, const QString& locale) {
    if (item.allDay) {
        return CalendarLooks::allDayLabel();
    }
    QString text = calendartexts::time(item.start, locale);
    if (item.end) {
        text += QStringLiteral("–") + calendartexts::time(*item.end, locale);
    }
    return text;
}

double CalendarModel::barHeight(const CalendarItem& item) {
    return item.note ? 44 : 30;
}

// Builds a whole new snapshot from the current state, swaps it in, and then signals each group of
// values that changed. Calling it with nothing changed sends no signal, so setters may run it more
// than once.
void CalendarModel::refresh() {
    Shown now;
    const QString& locale = calendar().locale;
    now.monthTitle = calendartexts::monthName(anchor_, locale);
    now.yearTitle = calendartexts::year(anchor_, locale);
    now.headerLine = calendartexts::headerLine(selected_, headerParts_, locale);
    // All twelve names go out, not just the month shown, because the header is fitted to the
    // widest of them.
    for (int month = 1; month <= 12; ++month) {
        now.monthNames.append(calendartexts::monthName(QDate(dayOf(anchor_).year(), month, 1).startOfDay(), locale));
    }
    now.gridKey = dayOf(anchor_).month();
    for (const QString& symbol : CalendarGrid::weekdaySymbols(calendar())) {
        now.headings.append(symbol.toUpper());
    }
    now.grid = monthCells();
    // The cell must also be in the month shown, as the grid's first and last rows can hold days of
    // the neighbouring months.
    now.keyIndex = std::find_if(now.grid.cbegin(), now.grid.cend(),
                                [this](const DayCell& cell) { return cell.day == keyDay_ && cell.inMonth; }) -
                   now.grid.cbegin();
    // A search that finds nothing ends at the list's size, which is turned into the -1 the getters
    // test for.
    if (now.keyIndex == now.grid.size()) {
        now.keyIndex = -1;
    }
    now.week = weekCells();
    auto stripKey = [&now, this] {
        return std::find_if(now.week.cbegin(), now.week.cend(),
                            [this](const DayCell& cell) { return cell.day == stripKeyDay_; }) -
               now.week.cbegin();
    };
    if (stripKey() == now.week.size()) {
        // A calendar that now starts its weeks on another day can leave the
        // keyboard's day out of the selected week: it comes back to the
        // selected day.
        stripKeyDay_ = dayOf(selected_);
    }
    // Searched again because the keyboard's day may just have been reset; -1 remains only if the
    // week does not hold the selected day either.
    now.stripKeyIndex = stripKey() == now.week.size() ? -1 : stripKey();
    now.dayTitle = calendartexts::dayTitle(selected_, locale);
    now.day = itemsOn(selected_);
    now.loadLine = loadLine(now.day);
    // The new snapshot is in place before any signal goes out, so a listener that reads a getter
    // at once gets the new values. It is copied in, which leaves now usable for the comparisons
    // below.
    const Shown before = std::exchange(shown_, now);
    if (now.monthTitle != before.monthTitle || now.yearTitle != before.yearTitle ||
        now.headerLine != before.headerLine || now.monthNames != before.monthNames) {
        emit headerChanged();
    }
    if (now.gridKey != before.gridKey || now.headings != before.headings || now.grid != before.grid) {
        emit gridChanged();
    }
    if (now.gridKey != before.gridKey) {
        emit gridKeyChanged();
    }
    // The label is compared as well, since turning the month can leave the day at the same index
    // with another date. value gives an empty cell where the old grid is shorter, as on the first
    // refresh.
    if (now.keyIndex != before.keyIndex || (now.keyIndex >= 0 && now.grid[now.keyIndex].accessibleLabel !=
                                                                     before.grid.value(now.keyIndex).accessibleLabel)) {
        emit keyDayChanged();
    }
    if (now.stripKeyIndex != before.stripKeyIndex ||
        (now.stripKeyIndex >= 0 &&
         now.week[now.stripKeyIndex].accessibleLabel != before.week.value(now.stripKeyIndex).accessibleLabel)) {
        emit stripKeyDayChanged();
    }
    // The headings count here too: a change of language can rename the weekdays while the days
    // themselves stay the same.
    if (now.week != before.week || now.headings != before.headings) {
        emit weekChanged();
    }
    if (now.dayTitle != before.dayTitle || now.day != before.day || now.loadLine != before.loadLine) {
        emit agendaChanged();
    }
}
