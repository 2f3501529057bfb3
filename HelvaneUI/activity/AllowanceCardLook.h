#pragma once

#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneUI/shell/AIAllowance.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Everything the allowance card shows of one provider's report, worked out
// when the card is drawn: the header's name, plan and limit badge, a row
// per usage window, the "Reported" line, or the placeholder sentence while
// there is nothing to show.
struct AllowanceCardLook {
    // Whether and until when the provider stopped serving the user: absent,
    // present without an end, or present with one.
    using LimitedUntil = std::optional<std::optional<QDateTime>>;

    struct WindowRow {
        QString name;
        QString title;
        QString used;
        double usedPercent = 0;
        QColor tint;
        // Empty when the window does not say when it resets.
        QString left;

        bool operator==(const WindowRow&) const = default;
    };

    QString providerName;
    QString planLine;
    QString badge;
    QList<WindowRow> windows;
    QString reported;
    // Shown instead of the windows when there are none.
    QString placeholder;

    static AllowanceCardLook of(ProviderKind provider, const std::optional<AIAllowance>& allowance,
                                const LimitedUntil& limitedUntil, const QDateTime& now);

    // Red from 90, amber from 70, green below and for a value that is not
    // a number.
    static QColor tint(double percent);
    static QString resetText(const QDateTime& resetsAt, const QDateTime& now);
    // The meter's fill in a track W wide: never narrower than 4 points nor
    // wider than the track.
    static double fillWidth(double percent, double trackWidth);
    // A percentage rounded half away from zero; "—" for one that is not
    // finite.
    static QString figure(double percent);

    bool operator==(const AllowanceCardLook&) const = default;
};
