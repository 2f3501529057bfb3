#pragma once

#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneUI/results/ResultColour.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <optional>

// One result in a list: its thumbnail, a meta line (the project, the
// kind's group, the series and pin marks, the time since it changed and the
// unread dot), the title, the summary with "Needs you" where it does, and
// its badges; spoken as one element.
struct ResultRowLook {
    static constexpr double spacing = 12;
    static constexpr double thumbSize = 42;
    static constexpr double lineSpacing = 3;
    static constexpr double metaSpacing = 5;
    static constexpr double metaSize = 11;
    static constexpr double titleSize = 14.5;
    static constexpr double summarySize = 12;
    static constexpr double summarySpacing = 6;
    static constexpr double badgesTop = 2;
    static constexpr double unreadDot = 7;
    static constexpr double verticalPadding = 11;
    static constexpr double timeGap = 4;

    // The thumbnail's hue and the unread blue, the same on every palette.
    static QColor thumbHue();
    static QColor unreadColour();

    bool unread = false;
    bool needsYou = false;
    // The project name when it leads the row.
    std::optional<QString> project;
    // The kind's group title, after "· " when the project leads.
    QString group;
    bool inSeries = false;
    bool pinned = false;
    QString time;
    QString title;
    bool hasContent = false;
    std::optional<QString> summary;
    QString accessibleLabel;

    static ResultRowLook of(const ResultCatalog::InboxRow& row, const QString& projectName, const QDateTime& now,
                            bool showProject);
};
