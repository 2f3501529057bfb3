/*
 * Hands the card and step looks to QML as plain maps and lists. The fonts and fills pass straight
 * through from CardLook and StepLook, while card and steps first turn the QML records into typed
 * ones, build their looks and then add the text colours from the palette. The keys are what the
 * views read, so renaming one here means renaming it there.
 */
#include "CardStepsLooks.h"

#include "HelvaneUI/canvas/BlockRecords.h"

QFont CardStepsLooks::cardTitleFont() {
    return CardLook::titleFont();
}
QFont CardStepsLooks::cardBadgeFont() {
    return CardLook::badgeFont();
}
QFont CardStepsLooks::cardSubtitleFont() {
    return CardLook::subtitleFont();
}
QColor CardStepsLooks::cardFill() {
    return CardLook::fill();
}
QColor CardStepsLooks::cardBorder() {
    return CardLook::border();
}
QColor CardStepsLooks::cardBadgeFill() {
    return CardLook::badgeFill();
}
QFont CardStepsLooks::stepTextFont() {
    return StepLook::textFont();
}

QVariantMap CardStepsLooks::card(const QVariantMap& card, const Palette& palette) {
    const CardLook look = CardLook::of(blockrecords::cardFrom(card));
    return {{QStringLiteral("dot"), look.dot},
            {QStringLiteral("title"), look.title},
            {QStringLiteral("hasSubtitle"), look.subtitle.has_value()},
            {QStringLiteral("subtitle"), look.subtitle.value_or(QString())},
            {QStringLiteral("hasBadge"), look.badge.has_value()},
            {QStringLiteral("badge"), look.badge.value_or(QString())},
            {QStringLiteral("titleColor"), palette.primary},
            {QStringLiteral("quietColor"), palette.secondary}};
}

QVariantMap CardStepsLooks::cardHeader(double title, double badge, double width) {
    const auto [titleWidth, badgeWidth] =
        CardLook::headerWidths(title, badge < 0 ? std::nullopt : std::optional<double>(badge), width);
    return {{QStringLiteral("title"), titleWidth}, {QStringLiteral("badge"), badgeWidth}};
}

QVariantList CardStepsLooks::steps(const QVariantList& items, const Palette& palette) {
    QVariantList rows;
    for (const StepLook& look : StepLook::of(blockrecords::itemsFrom(items))) {
        rows << QVariantMap{{QStringLiteral("text"), look.text},
                            {QStringLiteral("state"), look.state},
                            {QStringLiteral("colour"), look.colour},
                            {QStringLiteral("markerFill"), look.markerFill},
                            {QStringLiteral("spinner"), look.spinner},
                            {QStringLiteral("symbol"), look.symbol},
                            {QStringLiteral("symbolSize"), look.symbolSize},
                            {QStringLiteral("textColor"), look.quietText ? palette.secondary : palette.primary},
                            {QStringLiteral("hasConnector"), look.connector.has_value()},
                            {QStringLiteral("connector"), look.connector.value_or(QColor(Qt::transparent))}};
    }
    return rows;
}
