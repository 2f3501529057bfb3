/*
 * Turns a kind's raw text into the heading for its group, using one shared table that lookups
 * never change.
 */
#include "HelvaneKit/results/ResultKinds.h"

const QMap<QString, QString>& ResultKinds::known() {
    // Built on the first call, which C++ makes thread-safe. QMap sorts by key, so iteration starts
    // at "approval", not at "research" as written here.
    static const QMap<QString, QString> titles{
        {QStringLiteral("research"), QStringLiteral("Research")},
        {QStringLiteral("design"), QStringLiteral("Design")},
        {QStringLiteral("code"), QStringLiteral("Code")},
        {QStringLiteral("report"), QStringLiteral("Reports")},
        {QStringLiteral("file"), QStringLiteral("Files")},
        {QStringLiteral("plan"), QStringLiteral("Plans")},
        {QStringLiteral("connection"), QStringLiteral("Connections")},
        {QStringLiteral("automation"), QStringLiteral("Automations")},
        {QStringLiteral("qa"), QStringLiteral("Visual QA")},
        {QStringLiteral("drafts"), QStringLiteral("Drafts")},
        {QStringLiteral("approval"), QStringLiteral("Approvals")},
    };
    return titles;
}

QString ResultKinds::groupTitle(const QString& kind) {
    // The match is case-sensitive: "qa" gives "Visual QA", while "QA" gives "Other".
    return known().value(kind, QStringLiteral("Other"));
}
