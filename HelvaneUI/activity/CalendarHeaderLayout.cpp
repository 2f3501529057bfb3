/*
 * Decides whether the header fits on one row or needs two, and where its parts then stand. Texts
 * are first measured into widths, the decision itself is pure arithmetic on those widths, and the
 * result leaves as a map for the view.
 */
#include "HelvaneUI/activity/CalendarHeaderLayout.h"

#include "HelvaneUI/activity/CalendarLooks.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

CalendarHeaderLayout CalendarHeaderLayout::of(double width, double pickerWidth, double stepsWidth, double widestMonth,
                                              double month, double yearRun) {
    CalendarHeaderLayout fit;
    width = std::max(0.0, width);
    // For a width of 600, a picker of 150 and steps of 100, the title gets 600 - 250 - 16 - 6 =
    // 328. The steps then start at 500 and the picker at 500 - 8 - 150 = 342, which leaves 14
    // after the title.
    const double beside = width - pickerWidth - stepsWidth - 2 * spacing - leastGap;
    fit.stepsX = width - stepsWidth;
    if (std::max(widestMonth, month) + yearRun <= beside) {
        fit.titleWidth = beside;
        fit.pickerX = fit.stepsX - spacing - pickerWidth;
        return fit;
    }
    fit.controlsBelow = true;
    fit.titleWidth = width;
    fit.pickerX = 0;
    // On its own row the title is tested with the month shown rather than the widest one, so the
    // year can come and go between months here.
    fit.showsYear = month + yearRun <= width;
    return fit;
}

CalendarHeaderLayout CalendarHeaderLayout::measured(double width, double pickerWidth, double stepsWidth,
                                                    const QStringList& monthNames, const QString& month,
                                                    const QString& yearRun) {
    const QFontMetricsF monthMetrics(CalendarLooks::monthFont());
    // A text is as wide as its advance, rounded up to whole points as the
    // view lays it out.
    auto monthWidth = [&](const QString& name) { return std::ceil(monthMetrics.horizontalAdvance(name)); };
    double widest = 0;
    for (const QString& name : monthNames) {
        widest = std::max(widest, monthWidth(name));
    }
    const double year = std::ceil(QFontMetricsF(CalendarLooks::yearFont()).horizontalAdvance(yearRun));
    return of(width, pickerWidth, stepsWidth, widest, monthWidth(month), year);
}

QVariantMap CalendarHeaderLayout::toMap() const {
    return {{QStringLiteral("controlsBelow"), controlsBelow},
            {QStringLiteral("showsYear"), showsYear},
            {QStringLiteral("titleWidth"), titleWidth},
            {QStringLiteral("pickerX"), pickerX},
            {QStringLiteral("stepsX"), stepsX},
            {QStringLiteral("spacing"), spacing}};
}
