/*
 * Chooses the view of a widget node and writes the notes for nodes that have none. rule() goes
 * from the most specific match to the most general, so the order of its tests decides the outcome;
 * note() then gives a text for the two outcomes without a view.
 */
#include "WidgetNodeRule.h"

#include <QCoreApplication>

namespace widgetnode {

Shows rule(const QString& kind, std::optional<ResultData::Case> payload, bool hasDataRef) {
    using Case = ResultData::Case;
    // An unknown kind text leaves this empty. It then equals no kind below, and the payload tests
    // at the end decide.
    const std::optional<WidgetKind> known = WireEnum<WidgetKind>::fromRawValue(kind);
    // Layout and text nodes are settled before the payload is looked at, so a reference on them
    // has no effect on the view.
    if (known == WidgetKind::stack) {
        return Shows::stack;
    }
    if (known == WidgetKind::row) {
        return Shows::row;
    }
    if (known == WidgetKind::text) {
        return Shows::text;
    }
    struct Typed {
        WidgetKind kind;
        Case payload;
        Shows shows;
    };
    // Kind and payload must both fit. A chart with a series shows as a chart; a chart with a
    // metric matches no entry and ends at the later-milestone note.
    static constexpr Typed typed[] = {
        {WidgetKind::metric, Case::metric, Shows::metric},
        {WidgetKind::chart, Case::series, Shows::chart},
        {WidgetKind::beforeAfter, Case::beforeAfter, Shows::beforeAfter},
        {WidgetKind::timeline, Case::plan, Shows::timeline},
        {WidgetKind::tree, Case::collaboration, Shows::graph},
        {WidgetKind::list, Case::research, Shows::research},
        {WidgetKind::carousel, Case::drafts, Shows::carousel},
        {WidgetKind::approval, Case::approval, Shows::approval},
    };
    for (const Typed& entry : typed) {
        if (known == entry.kind && payload == entry.payload) {
            return entry.shows;
        }
    }
    // Comes after the table, so a diagnostics payload is shown whatever the remaining kind, even
    // an unknown one.
    if (payload == Case::diagnostics) {
        return Shows::diagnostics;
    }
    // Without a reference there was nothing to resolve, so such a node gets the later-milestone
    // note instead.
    if (!payload && hasDataRef) {
        return Shows::unavailable;
    }
    return Shows::laterMilestone;
}

QString label(const WidgetNode& node) {
    return node.title.value_or(node.kind);
}

QString note(Shows shows, const QString& label) {
    switch (shows) {
    case Shows::unavailable:
        return QCoreApplication::translate("ResultViews", "Data unavailable for %1").arg(label);
    case Shows::laterMilestone:
        return QCoreApplication::translate("ResultViews", "%1 · component arrives in a later milestone").arg(label);
    default:
        return {};
    }
}

QString fallbackNotice(qsizetype issues) {
    // The second argument is the plural ending: 1 gives "1 issue", 3 gives "3 issues".
    return QCoreApplication::translate("ResultViews",
                                       "Shown as text: this result did not pass validation (%1 issue%2).")
        .arg(QString::number(issues), issues == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace widgetnode
