#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>
#include <tuple>
#include <vector>

// What one project (or every project) has spent in the calendar month that
// holds a moment: totals per currency, the main currency's amounts by week,
// the entries merged by vendor, source and currency, and the AI tokens used.
// Folded from a cost ledger of one JSON object per line; never stored.
struct CostSummary {
    // The calendar months and days are counted in, the time zone that says
    // when a day begins, and the locale whose month names the label uses.
    struct Calendar {
        // An ICU calendar type: "gregorian", "buddhist", "japanese", …
        QByteArray system;
        // An IANA time zone, such as "America/New_York".
        QByteArray timeZone;
        // An ICU locale, such as "tr_TR".
        QByteArray locale;

        // The user's own: the default locale, its calendar and the host's
        // time zone.
        static Calendar current();
    };

    struct Week {
        QString label;
        double amount = 0;

        bool operator==(const Week& other) const = default;
    };

    struct Line {
        QString vendor;
        QString source;
        double amount = 0;
        QString currency;
        QString note;

        // Unique within a summary: made of vendor, source and currency.
        QString id() const;

        auto fields() const { return std::tie(vendor, source, amount, currency, note); }
        bool operator==(const Line& other) const;
    };

    QString project;
    // Full stand-alone month name and year ("LLLL yyyy"), such as "March
    // 2026" or "Mart 2026".
    QString monthLabel;
    QMap<QString, double> totals;
    double tokens = 0;
    std::vector<Week> weeks;
    std::optional<QString> mainCurrency;
    // Largest amount first; equal amounts keep the order they were first seen.
    std::vector<Line> lines;

    // The summary of the month of `now` in the calendar. An empty project
    // counts every project's entries; otherwise an entry counts when its
    // "project" equals it ignoring case or its "project_id" equals it
    // exactly. Lines that are not JSON objects, of another project, or
    // without a time with a zone inside the month are skipped. When the
    // calendar cannot give the month (an unknown time zone, calendar type or
    // locale, an invalid `now`), the summary has no month label, no weeks and
    // no entries.
    static CostSummary month(QByteArrayView ledger, const QString& project, const QDateTime& now,
                             const Calendar& calendar);

    // Compares the project, totals, tokens and lines; the label, weeks and
    // main currency follow from those.
    bool operator==(const CostSummary& other) const;
};
