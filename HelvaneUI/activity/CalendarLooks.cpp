/*
 * Holds the calendar's fonts and words and works out the colours that depend on an entry's state,
 * on the current day or on the palette. Functions that take a state as text read it through
 * CalendarItem::stateNamed, so an unknown name falls back to a neutral look. Nothing is stored:
 * each call builds its result from its arguments and the fixed values.
 */
#include "HelvaneUI/activity/CalendarLooks.h"

#include "HelvaneUI/activity/CalendarHeaderLayout.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QVariantMap>

QString CalendarLooks::modeLabel(CalendarMode mode) {
    switch (mode) {
    case CalendarMode::day:
        return QStringLiteral("Day");
    case CalendarMode::week:
        return QStringLiteral("Week");
    case CalendarMode::month:
        return QStringLiteral("Month");
    }
    return {};
}

// The keys must stay the same as those of the maps CalendarModel::rows builds, so that a row reads
// the same fields with or without an entry. The bar height of 30 is the one
// CalendarModel::barHeight gives an entry without a note.
QVariantMap CalendarLooks::emptyRow() {
    return {{QStringLiteral("id"), QString()},       {QStringLiteral("title"), QString()},
            {QStringLiteral("timeLine"), QString()}, {QStringLiteral("note"), QString()},
            {QStringLiteral("hasNote"), false},      {QStringLiteral("state"), QString()},
            {QStringLiteral("done"), false},         {QStringLiteral("barColour"), QColor(Qt::transparent)},
            {QStringLiteral("barHeight"), 30.0},     {QStringLiteral("who"), QString()},
            {QStringLiteral("hasWho"), false},       {QStringLiteral("provider"), QString()},
            {QStringLiteral("running"), false}};
}

// CalendarHeaderLayout::measured measures the month names in this font and the year in yearFont.
// Text drawn in another font or size would no longer match the widths the header was fitted to.
QFont CalendarLooks::monthFont() {
    return Fonts::font(20, QFont::Bold);
}

QFont CalendarLooks::yearFont() {
    return Fonts::font(20);
}

QFont CalendarLooks::headerLineFont() {
    return Fonts::font(11);
}

QFont CalendarLooks::segmentFont() {
    return Fonts::font(11, QFont::Medium);
}

QFont CalendarLooks::todayFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont CalendarLooks::navFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QFont CalendarLooks::gridHeadingFont() {
    QFont font = Fonts::font(9.5, QFont::DemiBold);
    // Absolute spacing adds a fixed 0.4 after each letter, whatever the font size.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    return font;
}

QFont CalendarLooks::stripHeadingFont() {
    return Fonts::font(9.5, QFont::DemiBold);
}

QFont CalendarLooks::dayNumberFont() {
    QFont font = Fonts::font(12.5);
    // Only the family is replaced, so the size set above stays. dayNumberBoldFont does the same at
    // the same size, which leaves weight as the one difference between them.
    font.setFamily(Fonts::tabularFamily());
    return font;
}

QFont CalendarLooks::dayNumberBoldFont() {
    QFont font = Fonts::font(12.5, QFont::Bold);
    font.setFamily(Fonts::tabularFamily());
    return font;
}

QFont CalendarLooks::dayTitleFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont CalendarLooks::loadFont() {
    return Fonts::font(10.5);
}

QFont CalendarLooks::addFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont CalendarLooks::emptyFont() {
    return Fonts::font(12);
}

QFont CalendarLooks::rowTitleFont() {
    return Fonts::font(12.5, QFont::Medium);
}

QFont CalendarLooks::timeFont() {
    return Fonts::font(11);
}

QFont CalendarLooks::noteFont() {
    return Fonts::font(10.5);
}

QFont CalendarLooks::whoFont() {
    return Fonts::font(10.5);
}

QFont CalendarLooks::pillFont() {
    return Fonts::font(10, QFont::DemiBold);
}

QFont CalendarLooks::pillCheckFont() {
    return Fonts::font(8, QFont::Bold);
}

// An entry without a state equals neither case, so it keeps its own colour, as do the remaining
// states.
QColor CalendarLooks::dotColour(const CalendarItem& item) {
    if (item.state == CalendarItem::State::late) {
        return red();
    }
    if (item.state == CalendarItem::State::blocked) {
        return orange();
    }
    return item.color;
}

QColor CalendarLooks::barColour(const CalendarItem& item) {
    QColor colour = item.color;
    if (item.state == CalendarItem::State::done) {
        // The alpha is scaled rather than set, so a translucent colour stays fainter than an
        // opaque one: 1.0 becomes 0.4 and 0.5 becomes 0.2.
        colour.setAlphaF(colour.alphaF() * 0.4f);
    }
    return colour;
}

// Planned has the faintest fill, 0.08 against 0.14 for the others. Only running and done carry a
// marker, and pillLook hands its name on to the view.
CalendarLooks::Pill CalendarLooks::pill(CalendarItem::State state) {
    switch (state) {
    case CalendarItem::State::planned:
        return {QStringLiteral("Planned"), QString(), 0.08};
    case CalendarItem::State::running:
        return {QStringLiteral("Running"), QStringLiteral("dot"), 0.14};
    case CalendarItem::State::done:
        return {QStringLiteral("Done"), QStringLiteral("checkmark"), 0.14};
    case CalendarItem::State::late:
        return {QStringLiteral("Late"), QString(), 0.14};
    case CalendarItem::State::blocked:
        return {QStringLiteral("Blocked"), QString(), 0.14};
    case CalendarItem::State::waiting:
        return {QStringLiteral("Waiting"), QString(), 0.14};
    }
    return {};
}

QColor CalendarLooks::pillColour(CalendarItem::State state, const Palette& palette) {
    switch (state) {
    case CalendarItem::State::planned:
        return palette.secondary;
    case CalendarItem::State::running:
        return runningMark();
    case CalendarItem::State::done:
        return green();
    case CalendarItem::State::late:
        return red();
    // Blocked and waiting share orange here and in noteColour, while dotColour turns only blocked
    // orange and leaves a waiting entry its own colour.
    case CalendarItem::State::blocked:
    case CalendarItem::State::waiting:
        return orange();
    }
    return palette.secondary;
}

QVariantMap CalendarLooks::pillLook(const QString& state, const Palette& palette) {
    const std::optional<CalendarItem::State> known = CalendarItem::stateNamed(state);
    // An empty map means there is no pill to draw, as for an entry that has no state.
    if (!known) {
        return {};
    }
    const Pill look = pill(*known);
    const QColor colour = pillColour(*known, palette);
    QColor fill = colour;
    // The fill is the label's colour thinned by the pill's opacity: opaque green for done gets an
    // alpha of 0.14, and a planned pill gets 0.08 of whatever alpha the palette's secondary colour
    // has.
    fill.setAlphaF(colour.alphaF() * float(look.fillOpacity));
    return {{QStringLiteral("label"), look.label},
            {QStringLiteral("marker"), look.marker},
            {QStringLiteral("colour"), colour},
            {QStringLiteral("fill"), fill}};
}

QColor CalendarLooks::noteColour(const QString& state, const Palette& palette) {
    const std::optional<CalendarItem::State> known = CalendarItem::stateNamed(state);
    // Comparing the optional directly covers an unknown name too: it equals no state and ends at
    // the muted colour.
    if (known == CalendarItem::State::late) {
        return red();
    }
    if (known == CalendarItem::State::blocked || known == CalendarItem::State::waiting) {
        return orange();
    }
    return palette.muted;
}

QColor CalendarLooks::rowTitleColour(bool done, const Palette& palette) {
    return done ? palette.secondary : palette.primary;
}

QColor CalendarLooks::dayNumberColour(bool today, bool inMonth, const Palette& palette) {
    // Today is tested before the month, so today's number stays black even where its cell belongs
    // to a neighbouring month.
    if (today) {
        return todayText();
    }
    if (inMonth) {
        return palette.primary;
    }
    QColor dimmed = palette.muted;
    // Scaling keeps the palette's own translucency: a muted alpha of 0.5 becomes 0.3.
    dimmed.setAlphaF(dimmed.alphaF() * 0.6f);
    return dimmed;
}

QColor CalendarLooks::segmentLabelColour(bool current, const Palette& palette) {
    return current ? segmentText() : palette.secondary;
}

QVariantMap CalendarLooks::headerFit(double width, double pickerWidth, double stepsWidth, const QStringList& monthNames,
                                     const QString& month, const QString& yearRun) {
    return CalendarHeaderLayout::measured(width, pickerWidth, stepsWidth, monthNames, month, yearRun).toMap();
}
