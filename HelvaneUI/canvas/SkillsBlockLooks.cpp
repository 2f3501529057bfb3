/*
 * Sorts skills into the fixed sections of sectionOrder and cuts each section into rows of at most
 * two cards, as nested lists and maps that QML can read. Nothing is kept between calls, so equal
 * lists give equal sections, and a caller can compare two results to see whether the display has
 * to change.
 */
#include "SkillsBlockLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QLocale>
#include <QVariantMap>

namespace {

struct Section {
    QString origin;
    QString title;
    QColor accent;
};

// The array's order is the order on screen. An origin here has to equal the text from
// SkillInfo::origin(); a skill that matches no entry is in no section.
const Section sectionOrder[] = {
    {QStringLiteral("yours"), QStringLiteral("Yours"), QColor(74, 222, 128)},
    {QStringLiteral("shared"), QStringLiteral("Shared with you"), QColor(196, 161, 255)},
    {QStringLiteral("built-in"), QStringLiteral("Built in"), QColor(110, 168, 254)},
};

QVariantMap cardOf(const SkillInfo& skill) {
    const bool shared = skill.origin() == QStringLiteral("shared");
    // A shared skill without a sender still has showsFrom set, with an empty text; for other
    // skills the sender is left out even if there is one.
    return {{QStringLiteral("name"), skill.name},
            {QStringLiteral("description"), skill.description},
            {QStringLiteral("from"), shared ? skill.from.value_or(QString()) : QString()},
            {QStringLiteral("showsFrom"), shared}};
}

}  // namespace

QVariantList SkillsBlockLooks::sections(const QList<SkillInfo>& skills) {
    QVariantList sections;
    for (const Section& section : sectionOrder) {
        QVariantList rows;
        QVariantList pair;
        int count = 0;
        for (const SkillInfo& skill : skills) {
            if (skill.origin() != section.origin) {
                continue;
            }
            ++count;
            pair << cardOf(skill);
            // Five skills give rows of 2, 2 and 1: a full pair is moved to the rows and cleared,
            // and the odd card waits in `pair` until the loop ends.
            if (pair.size() == 2) {
                rows << QVariant(pair);
                pair.clear();
            }
        }
        if (!pair.isEmpty()) {
            rows << QVariant(pair);
        }
        if (count == 0) {
            continue;
        }
        // The C locale keeps the capitals the same on each system; Turkish rules would give the i
        // in "Built in" a dotted capital.
        sections << QVariantMap{{QStringLiteral("title"), QLocale::c().toUpper(section.title)},
                                {QStringLiteral("accent"), section.accent},
                                {QStringLiteral("count"), count},
                                {QStringLiteral("rows"), rows}};
    }
    return sections;
}

QFont SkillsBlockLooks::titleFont() {
    QFont font = Fonts::font(9.5, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

QFont SkillsBlockLooks::countFont() {
    return Fonts::font(9.5, QFont::DemiBold);
}

QFont SkillsBlockLooks::nameFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont SkillsBlockLooks::fromFont() {
    return Fonts::font(9.5, QFont::Medium);
}

QFont SkillsBlockLooks::descriptionFont() {
    return Fonts::font(11);
}

QFont SkillsBlockLooks::readingFont() {
    return Fonts::font(12);
}
