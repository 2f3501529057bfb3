#pragma once

#include "HelvaneKit/canvas/HealthCheck.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// What the health block shows of the host's checks: a summary of how many
// are not in order, one card per problem, and the titles of the fine ones.
namespace healthcontent {

QString checkingText();
QString fixingText();
QString checkAgainText();

// The checks split in one pass each, in the given order: the problems
// (state not ok) and the fine ones.
struct Split {
    QList<HealthCheck> problems;
    QList<HealthCheck> fine;
};
Split split(const QList<HealthCheck>& checks);

// "1 thing to fix", "3 things to fix", "Everything works".
QString summaryText(qsizetype problems);

// {symbol, colour, text} of the summary row.
QVariantMap summary(const QList<HealthCheck>& checks);

// One card per problem: {id, colour, stroke, area (upper-cased by the root
// locale), title, cause, hasCause, effect ("→ " and the effect), hasEffect,
// fixLabel, fixID, hasFix (both a label and an id)}.
QVariantList cards(const QList<HealthCheck>& checks);

// The titles of the fine checks, in order.
QStringList fineTitles(const QList<HealthCheck>& checks);

}  // namespace healthcontent
