/*
 * Turns the list of checks into the values QML draws. The summary, the cards and the fine titles
 * each split the list again and keep nothing between calls, so they agree only when given the same
 * list. The maps' string keys are a contract with their reader: a renamed key gives undefined in
 * QML, not a build error.
 */
#include "HealthContent.h"

#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QLocale>

namespace healthcontent {

namespace {

// Amber is for a problem short of failure and for a summary with any problem; red is for failed
// checks alone.
const QColor amber(255, 179, 64);
const QColor red(255, 105, 97);
const QColor green(74, 222, 128);

}  // namespace

QString checkingText() {
    return QStringLiteral("Checking Helvane…");
}

QString fixingText() {
    return QStringLiteral("Fixing…");
}

QString checkAgainText() {
    return QStringLiteral("Check again");
}

Split split(const QList<HealthCheck>& checks) {
    Split parts;
    // Whatever is not ok counts as a problem, so a state added later becomes a card without a
    // change here.
    for (const HealthCheck& check : checks) {
        (check.state == HealthCheck::State::ok ? parts.fine : parts.problems) << check;
    }
    return parts;
}

QString summaryText(qsizetype problems) {
    if (problems == 0) {
        return QStringLiteral("Everything works");
    }
    return QString::number(problems) + (problems == 1 ? QStringLiteral(" thing") : QStringLiteral(" things")) +
           QStringLiteral(" to fix");
}

QVariantMap summary(const QList<HealthCheck>& checks) {
    // An empty list has no problems either, so it gives the green "Everything works".
    const qsizetype problems = split(checks).problems.size();
    return {{QStringLiteral("symbol"), problems > 0 ? symbolName("stethoscope") : symbolName("checkmark.seal.fill")},
            {QStringLiteral("colour"), problems > 0 ? amber : green},
            {QStringLiteral("text"), summaryText(problems)}};
}

QVariantList cards(const QList<HealthCheck>& checks) {
    QVariantList cards;
    // The loop binds to a member of the temporary Split, which keeps the whole Split alive until
    // the loop ends.
    for (const HealthCheck& check : split(checks).problems) {
        const QColor colour = check.state == HealthCheck::State::fail ? red : amber;
        // A fix needs a label to show and an id to ask for; with only one of them the card still
        // carries it, but hasFix is false.
        const bool hasFix = check.fixLabel.has_value() && check.fixID.has_value();
        // Absent texts become empty strings, so the has flags are what tells them apart; a missing
        // effect still leaves the arrow in its text. The C locale upper-cases the area alike
        // everywhere, where a Turkish one would turn the i of "disk" into a dotted capital.
        cards << QVariantMap{{QStringLiteral("id"), check.id},
                             {QStringLiteral("colour"), colour},
                             {QStringLiteral("stroke"), lookcolour::withOpacity(colour, 0.25)},
                             {QStringLiteral("area"), QLocale::c().toUpper(check.area)},
                             {QStringLiteral("title"), check.title},
                             {QStringLiteral("cause"), check.cause.value_or(QString())},
                             {QStringLiteral("hasCause"), check.cause.has_value()},
                             {QStringLiteral("effect"), QStringLiteral("→ ") + check.effect.value_or(QString())},
                             {QStringLiteral("hasEffect"), check.effect.has_value()},
                             {QStringLiteral("fixLabel"), check.fixLabel.value_or(QString())},
                             {QStringLiteral("fixID"), check.fixID.value_or(QString())},
                             {QStringLiteral("hasFix"), hasFix}};
    }
    return cards;
}

QStringList fineTitles(const QList<HealthCheck>& checks) {
    QStringList titles;
    for (const HealthCheck& check : split(checks).fine) {
        titles << check.title;
    }
    return titles;
}

}  // namespace healthcontent
