#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// Where the calendar's header puts its title for the room it has. The
// title (the month, a space and the year, over the selected day's line)
// stands beside the mode picker and the previous / Today / next controls
// when the year's widest month name and the year fit there, so the header
// keeps one shape as the months go by; otherwise the title takes a row of
// its own and the controls a row under it, the picker at the left and the
// steps at the right. The year is left out only where the month shown and
// the year do not fit even the view's whole width, and the month is cut
// short only on a view narrower than its own name: month and year never
// overlap.
struct CalendarHeaderLayout {
    // Between the title, the picker and the steps; between the two rows.
    static constexpr double spacing = 8;
    // The least room kept between the title and the picker on one row.
    static constexpr double leastGap = 6;

    bool controlsBelow = false;
    bool showsYear = true;
    // The room the title's texts may take.
    double titleWidth = 0;
    double pickerX = 0;
    double stepsX = 0;

    bool operator==(const CalendarHeaderLayout&) const = default;

    // From the view's width, the controls' full widths, and the widths of
    // the widest month name, the month shown and the year run (its space
    // included).
    static CalendarHeaderLayout of(double width, double pickerWidth, double stepsWidth, double widestMonth,
                                   double month, double yearRun);
    // The same with the texts measured in the header's fonts.
    static CalendarHeaderLayout measured(double width, double pickerWidth, double stepsWidth,
                                         const QStringList& monthNames, const QString& month, const QString& yearRun);

    // {controlsBelow, showsYear, titleWidth, pickerX, stepsX, spacing}.
    QVariantMap toMap() const;
};
