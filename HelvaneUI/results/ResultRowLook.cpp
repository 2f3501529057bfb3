/*
 * Turns an inbox row into the words and flags of one list entry, using the caller's clock for the
 * age. It sets no fonts and no palette colours, so the result doesn't depend on the theme.
 */
#include "ResultRowLook.h"

#include "HelvaneKit/results/ResultKinds.h"
#include "HelvaneUI/results/RelativeTime.h"

#include <QCoreApplication>

QColor ResultRowLook::thumbHue() {
    return QColor(185, 185, 191);
}

QColor ResultRowLook::unreadColour() {
    return QColor(134, 168, 224);
}

ResultRowLook ResultRowLook::of(const ResultCatalog::InboxRow& row, const QString& projectName, const QDateTime& now,
                                bool showProject) {
    const ResultRecord& record = row.record();
    const std::optional<ResultContent>& content = row.content();
    ResultRowLook look;
    look.unread = record.isUnread();
    look.needsYou = row.needsYou();
    const QString group = ResultKinds::groupTitle(record.kind);
    // For a group title "Reports", the group reads "· Reports" after a project name and "Reports"
    // alone.
    if (showProject) {
        look.project = projectName;
        look.group = QCoreApplication::translate("ResultSurfaces", "· %1").arg(group);
    } else {
        look.group = group;
    }
    look.inSeries = record.seriesId.has_value();
    look.pinned = record.receipt.pinned;
    look.time = relativeTime(record.updatedAt, now);
    look.hasContent = content.has_value();
    // Without content the title is a placeholder and the summary stays unset; hasContent lets the
    // drawing code tell the two titles apart.
    look.title =
        content ? content->title
                : QCoreApplication::translate("ResultSurfaces", "Result · content not yet available on this device");
    if (content) {
        look.summary = content->shortSummary;
    }
    // Names the project even when showProject is false, for example "Unread. Alpha, Budget, Done".
    // The three-argument arg replaces all places at once, so a "%1" inside a title stays as text.
    look.accessibleLabel =
        (look.unread ? QCoreApplication::translate("ResultSurfaces", "Unread. ") : QString()) +
        QCoreApplication::translate("ResultSurfaces", "%1, %2, %3")
            .arg(projectName, content ? content->title : QCoreApplication::translate("ResultSurfaces", "result"),
                 content ? content->shortSummary : QString());
    return look;
}
