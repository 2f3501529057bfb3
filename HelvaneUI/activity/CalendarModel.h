#pragma once

#include "HelvaneUI/activity/CalendarContext.h"
#include "HelvaneUI/activity/CalendarItem.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The planning calendar's state and everything its view shows: the host
// owns `selected` and `mode` (two-way: the view writes them and the host
// hears the change), hands in the entries and the header's parts, and may
// set what Add and a tapped row do. The model keeps `anchor`, the day whose
// month the grid and the title show, and works out the header, the grid,
// the week strip and the selected day's agenda from them.
class CalendarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString mode READ modeName WRITE setModeName NOTIFY modeChanged)
    Q_PROPERTY(QStringList headerParts READ headerParts WRITE setHeaderParts NOTIFY headerPartsChanged)
    Q_PROPERTY(QDateTime anchor READ anchor NOTIFY anchorChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY actionsChanged)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY actionsChanged)
    Q_PROPERTY(bool showsWeek READ showsWeek NOTIFY modeChanged)
    Q_PROPERTY(bool showsMonth READ showsMonth NOTIFY modeChanged)
    // [{mode, label, current}] for day, week and month.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY modeChanged)
    Q_PROPERTY(int currentSegment READ currentSegment NOTIFY modeChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY headerChanged)
    Q_PROPERTY(QString yearTitle READ yearTitle NOTIFY headerChanged)
    // The title's second run: a space and the year.
    Q_PROPERTY(QString yearRun READ yearRun NOTIFY headerChanged)
    Q_PROPERTY(QString headerLine READ headerLine NOTIFY headerChanged)
    // The month number of `anchor`: the grid's identity.
    Q_PROPERTY(int gridKey READ gridKey NOTIFY gridKeyChanged)
    // The stand-alone names of the twelve months, for the header's room.
    Q_PROPERTY(QStringList monthNames READ monthNames NOTIFY headerChanged)
    Q_PROPERTY(QStringList weekdayHeadings READ weekdayHeadings NOTIFY gridChanged)
    // Six rows of seven cells: {day ("yyyy-MM-dd"), number, inMonth, today, selected,
    // bold, ring, dots: [colour], accessibleLabel}.
    Q_PROPERTY(QVariantList gridRows READ gridRows NOTIFY gridChanged)
    // Where in the grid the keyboard's day stands (row 0 to 5, column 0 to
    // 6), and its complete date.
    Q_PROPERTY(int keyRow READ keyRow NOTIFY keyDayChanged)
    Q_PROPERTY(int keyColumn READ keyColumn NOTIFY keyDayChanged)
    Q_PROPERTY(QString keyDayLabel READ keyDayLabel NOTIFY keyDayChanged)
    // Where in the week strip the keyboard's day stands (column 0 to 6, -1
    // for none), and its complete date.
    Q_PROPERTY(int stripKeyColumn READ stripKeyColumn NOTIFY stripKeyDayChanged)
    Q_PROPERTY(QString stripKeyDayLabel READ stripKeyDayLabel NOTIFY stripKeyDayChanged)
    // Seven {heading, cell}.
    Q_PROPERTY(QVariantList weekDays READ weekDays NOTIFY weekChanged)
    Q_PROPERTY(QString dayTitle READ dayTitle NOTIFY agendaChanged)
    Q_PROPERTY(QString loadLine READ loadLineText NOTIFY agendaChanged)
    Q_PROPERTY(bool dayIsEmpty READ dayIsEmpty NOTIFY agendaChanged)
    // The selected day's rows: {id, title, timeLine, note, hasNote, state,
    // done, barColour, barHeight, who, hasWho, provider, running}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY agendaChanged)

public:
    // One day as a cell of the grid or the strip shows it.
    struct DayCell {
        QDate day;
        bool inMonth = true;
        bool isToday = false;
        bool isSelected = false;
        // The first three of the day's items' dots, in dot order.
        QList<QColor> dots;
        QString accessibleLabel;
        bool operator==(const DayCell&) const = default;
    };

    // Selected and anchored on the shared clock's now.
    explicit CalendarModel(QObject* parent = nullptr);
    CalendarModel(const QDateTime& selected, CalendarMode mode, QObject* parent = nullptr);

    QDateTime selected() const { return selected_; }
    void setSelected(const QDateTime& selected);
    CalendarMode mode() const { return mode_; }
    void setMode(CalendarMode mode);
    QString modeName() const;
    void setModeName(const QString& name);
    QStringList headerParts() const { return headerParts_; }
    void setHeaderParts(const QStringList& parts);
    QDateTime anchor() const { return anchor_; }

    const QList<CalendarItem>& items() const { return items_; }
    void setItems(QList<CalendarItem> items);
    void setOnAdd(std::function<void(const QDateTime&)> onAdd);
    void setOnOpen(std::function<void(const CalendarItem&)> onOpen);
    bool canAdd() const { return bool(onAdd_); }
    bool canOpen() const { return bool(onOpen_); }

    CalendarContext& context() { return context_; }
    const CalendarSettings& calendar() const { return context_.settings(); }

    // The items that start on the day, earliest first, equal starts in the
    // order of `items`.
    QList<CalendarItem> itemsOn(QDate day) const;
    QList<CalendarItem> itemsOn(const QDateTime& moment) const;
    DayCell dayCell(QDate day, bool inMonth) const;
    // The 42 cells of the anchor's month, and the 7 of the selected week.
    QList<DayCell> monthCells() const;
    QList<DayCell> weekCells() const;

    // Moves the dates one day, week or month back (-1) or on (+1). In
    // month mode the grid turns a month, and the selected day with it while
    // it lies in the month shown.
    Q_INVOKABLE void step(int direction);
    Q_INVOKABLE void showToday();
    void selectDay(QDate day);
    // The day written "yyyy-MM-dd", as a cell names it.
    Q_INVOKABLE void selectDayNamed(const QString& day);
    Q_INVOKABLE void selectMode(const QString& name);
    // The day the keyboard is on in the month grid: the selected day, until
    // the arrow keys move it; always a day of the anchor's month.
    QDate keyDay() const { return keyDay_; }
    // Moves the keyboard's day; the grid turns to its month when it leaves
    // the one shown.
    void moveKeyDay(int days);
    // A key pressed while the grid has the keyboard: Left and Right move
    // its day by a day, Up and Down by a week, Home and End to the first
    // and last day of its week, and Return, Enter or Space select it as a
    // click does. False for any other key, or with Ctrl, Alt, Shift or Meta
    // held, which the grid leaves to others (`calendardaykeys`).
    Q_INVOKABLE bool pressKey(int key, int modifiers);
    // The day the keyboard is on in the week strip: the selected day until
    // the keys move it, always a day of the selected week.
    QDate stripKeyDay() const { return stripKeyDay_; }
    // A key pressed while the strip has the keyboard: Left and Right move
    // its day by a day within the week, Home and End to the week's first
    // and last day, and Return, Enter or Space select it as a click does.
    // False for Up, Down and the keys the grid leaves to others too.
    Q_INVOKABLE bool pressStripKey(int key, int modifiers);
    Q_INVOKABLE void add();
    // The row of the selected day at that position.
    Q_INVOKABLE void open(int row);

    bool showsWeek() const { return mode_ == CalendarMode::week; }
    bool showsMonth() const { return mode_ == CalendarMode::month; }
    QVariantList segments() const;
    int currentSegment() const;
    QString monthTitle() const;
    QString yearTitle() const;
    QString yearRun() const;
    QString headerLine() const;
    int gridKey() const;
    QStringList monthNames() const;
    QStringList weekdayHeadings() const;
    QVariantList gridRows() const;
    int keyRow() const;
    int keyColumn() const;
    QString keyDayLabel() const;
    int stripKeyColumn() const;
    QString stripKeyDayLabel() const;
    QVariantList weekDays() const;
    QString dayTitle() const;
    QString loadLineText() const;
    bool dayIsEmpty() const;
    QVariantList rows() const;

    // The rank of a state in a day's dots, lower first.
    static int dotRank(const std::optional<CalendarItem::State>& state);
    // Who has how many open entries: "Ada 2 · Bo 1"; none when nobody has.
    static std::optional<QString> loadLine(const QList<CalendarItem>& items);
    // "All day", a time, or a start–end range, in the locale.
    static QString timeText(const CalendarItem& item, const QString& locale);
    static double barHeight(const CalendarItem& item);

signals:
    void selectedChanged();
    void modeChanged();
    void headerPartsChanged();
    void anchorChanged();
    void actionsChanged();
    void headerChanged();
    void gridChanged();
    void gridKeyChanged();
    void keyDayChanged();
    void stripKeyDayChanged();
    void weekChanged();
    void agendaChanged();

private:
    void setAnchor(const QDateTime& anchor);
    void bucket();
    // Tells the views what their parts now show, each part only when it
    // changed.
    void refresh();
    QList<DayCell> cellsOf(const QList<QDate>& days, bool dimOtherMonths) const;

    QDateTime selected_;
    QDateTime anchor_;
    QDate keyDay_;
    QDate stripKeyDay_;
    CalendarMode mode_ = CalendarMode::month;
    QStringList headerParts_;
    QList<CalendarItem> items_;
    // Positions in `items_` by the day of their start, in start order.
    QHash<QDate, QList<qsizetype>> byDay_;
    std::function<void(const QDateTime&)> onAdd_;
    std::function<void(const CalendarItem&)> onOpen_;
    CalendarContext context_;

    struct Shown {
        QString monthTitle, yearTitle, headerLine;
        QStringList monthNames;
        int gridKey = 0;
        // The keyboard's day's place in `grid`, -1 where it has none.
        qsizetype keyIndex = -1;
        QStringList headings;
        QList<DayCell> grid, week;
        // The strip's keyboard day's place in `week`, -1 where it has none.
        qsizetype stripKeyIndex = -1;
        QString dayTitle;
        std::optional<QString> loadLine;
        QList<CalendarItem> day;
        bool operator==(const Shown&) const = default;
    };
    Shown shown_;
};
