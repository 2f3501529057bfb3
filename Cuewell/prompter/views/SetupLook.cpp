/*
 * Gives the setup card's QML its table of sizes, its shared colours and a little layout
 * arithmetic. Nothing here keeps state between calls apart from the size table, which is built
 * once. The three functions for rows of parts share one convention: a negative width means a part
 * that is not asked for, which takes neither room nor spacing. They work on widths the caller has
 * measured, so they have to be asked again when a width or the room changes.
 */
#include "Cuewell/prompter/views/SetupLook.h"

#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/SetupChoices.h"
#include "HelvaneUI/foundation/Palette.h"

#include <algorithm>

QVariantMap SetupLook::sizes() {
    // Built on the first call and then handed out as an implicitly shared copy, so a caller that
    // changes its map leaves the table alone. The keys are looked up by name, so the compiler will
    // not notice a renamed one.
    static const QVariantMap table{
        // The header row.
        {QStringLiteral("headerSpacing"), 8.0},
        {QStringLiteral("fullHeaderSpacing"), 6.0},
        {QStringLiteral("statusSize"), 10.5},
        {QStringLiteral("closeSize"), 10.0},
        // The tidy form.
        {QStringLiteral("tidySpacing"), 10.0},
        {QStringLiteral("bodySpacing"), 14.0},
        {QStringLiteral("leftSpacing"), 8.0},
        {QStringLiteral("workRowHeight"), 24.0},
        {QStringLiteral("choicesWidth"), 236.0},
        {QStringLiteral("cardRadius"), 10.0},
        {QStringLiteral("ruleHeight"), 1.0},
        // The editors.
        {QStringLiteral("editorTextSize"), 12.5},
        {QStringLiteral("placeholderSize"), 12.0},
        {QStringLiteral("editorPaddingH"), 6.0},
        {QStringLiteral("editorPaddingV"), 4.0},
        {QStringLiteral("placeholderPaddingH"), 11.0},
        {QStringLiteral("placeholderPaddingV"), 8.0},
        {QStringLiteral("deckHintPadding"), 10.0},
        // Earlier briefs.
        {QStringLiteral("earlierSize"), 11.0},
        {QStringLiteral("earlierPadding"), 6.0},
        {QStringLiteral("briefSize"), 11.5},
        {QStringLiteral("briefSpacing"), 4.0},
        {QStringLiteral("briefPaddingH"), 11.0},
        {QStringLiteral("briefPaddingV"), 8.0},
        {QStringLiteral("briefTrailing"), 26.0},
        {QStringLiteral("newBriefBelow"), 2.0},
        // The choices column.
        {QStringLiteral("columnSpacing"), 4.0},
        {QStringLiteral("columnPaddingH"), 12.0},
        {QStringLiteral("columnPaddingV"), 8.0},
        {QStringLiteral("choiceSpacing"), 8.0},
        {QStringLiteral("choiceGap"), 6.0},
        {QStringLiteral("choiceHeight"), 22.0},
        {QStringLiteral("choiceTitleSize"), 11.5},
        {QStringLiteral("focusNoteSize"), 10.0},
        // The note keeps the palette's full tertiary colour, so it stays
        // readable on the black panel, and is one line that shrinks to 0.8
        // of its size: at the kit's smallest text the whole sentence does
        // not fit the column.
        {QStringLiteral("focusNoteOpacity"), 1.0},
        {QStringLiteral("focusNoteLeast"), 10.0 * 0.8},
        {QStringLiteral("focusRowSpacing"), 1.0},
        {QStringLiteral("onOffWidth"), setupchoices::onOffWidth},
        {QStringLiteral("deckGap"), 2.0},
        // More settings.
        {QStringLiteral("moreSpacing"), 6.0},
        {QStringLiteral("moreChevronSize"), 9.5},
        {QStringLiteral("moreSymbolSize"), 10.5},
        {QStringLiteral("moreTitleSize"), 11.5},
        {QStringLiteral("morePaddingH"), 10.0},
        {QStringLiteral("moreHeight"), 28.0},
        {QStringLiteral("moreRadius"), 8.0},
        // The options panel.
        {QStringLiteral("optionsColumnSpacing"), 12.0},
        {QStringLiteral("optionsRowSpacing"), 9.0},
        {QStringLiteral("optionsPaddingH"), 12.0},
        {QStringLiteral("optionsPaddingV"), 10.0},
        {QStringLiteral("optionLabelSize"), 11.0},
        {QStringLiteral("optionSpacing"), 5.0},
        {QStringLiteral("optionChevronSize"), 8.0},
        {QStringLiteral("hearingSpacing"), 6.0},
        {QStringLiteral("keyWidth"), 130.0},
        {QStringLiteral("fullKeyWidth"), 170.0},
        {QStringLiteral("keyPaddingH"), 7.0},
        {QStringLiteral("keyPaddingV"), 3.0},
        {QStringLiteral("keyRadius"), 6.0},
        {QStringLiteral("keyTextSize"), 11.0},
        // The model chip.
        {QStringLiteral("modelSpacing"), 4.0},
        {QStringLiteral("modelSymbolSize"), 9.5},
        {QStringLiteral("modelTitleSize"), 11.0},
        {QStringLiteral("modelChevronSize"), 7.5},
        // The full form.
        {QStringLiteral("fullSpacing"), 8.0},
        {QStringLiteral("modeTitleSize"), 11.0},
        {QStringLiteral("modePaddingH"), 10.0},
        {QStringLiteral("modePaddingV"), 4.0},
        {QStringLiteral("meetingRowSpacing"), 6.0},
        // The file line.
        {QStringLiteral("lineHeight"), 32.0},
        {QStringLiteral("linePaddingH"), 11.0},
        {QStringLiteral("lineSpacing"), 7.0},
        {QStringLiteral("lineSymbolSize"), 11.0},
        {QStringLiteral("lineHintSize"), 11.5},
        {QStringLiteral("stripSpacing"), 6.0},
        {QStringLiteral("summarySize"), 10.0},
        {QStringLiteral("chipSpacing"), 5.0},
        {QStringLiteral("chipSymbolSize"), 10.0},
        {QStringLiteral("chipNameSize"), 11.0},
        {QStringLiteral("removeSize"), 7.5},
        {QStringLiteral("lineChipPaddingH"), 8.0},
        {QStringLiteral("lineChipPaddingV"), 3.0},
        {QStringLiteral("chipEnterScale"), 0.6},
        // The full form's file row.
        {QStringLiteral("rowHeight"), 30.0},
        {QStringLiteral("rowPaddingH"), 10.0},
        {QStringLiteral("rowSpacing"), 6.0},
        {QStringLiteral("rowSymbolSize"), 12.0},
        {QStringLiteral("rowHintSize"), 11.5},
        {QStringLiteral("rowDash"), 4.0},
        {QStringLiteral("rowChipPaddingH"), 9.0},
        {QStringLiteral("rowChipPaddingV"), 4.0},
        {QStringLiteral("rowChipRise"), 18.0},
        {QStringLiteral("rowChipEnterScale"), 0.4},
        {QStringLiteral("sizeSize"), 10.0},
    };
    return table;
}

QColor SetupLook::primary() {
    return Palette::dark().primary;
}

QColor SetupLook::secondary() {
    return Palette::dark().secondary;
}

QColor SetupLook::muted() {
    return Palette::dark().muted;
}

// White at a low opacity rather than a fixed grey, so what lies behind the editor still shows
// through.
QColor SetupLook::editorFill() {
    return panelcolours::white(0.06);
}

// The path runs clockwise from the end of the top left corner, with one quadratic curve per corner
// whose control point is the corner itself. For 100 by 30 with radius 8, the edges lie at 0.5,
// 99.5 and 29.5, so it starts with "M 8.50 0.50 L 91.50 0.50 Q 99.50 0.50 99.50 8.50".
QString SetupLook::roundedRect(double width, double height, double radius) {
    // Drawn half a point inside, so a one-point stroke stays within bounds.
    const double inset = 0.5;
    // A size below one point would turn negative after the inset; it is held at 0 and the outline
    // collapses instead of folding over.
    const double w = std::max(width - 2 * inset, 0.0);
    const double h = std::max(height - 2 * inset, 0.0);
    // The radius stops at half the shorter side, so opposite corners can meet but not cross: a
    // height of 30 allows at most 14.5. The upper bound is never below 0 because w and h are not,
    // and std::clamp needs that.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    // QString::number writes a point as the decimal sign in every locale, as SVG path data
    // requires.
    const auto n = [](double value) { return QString::number(value, 'f', 2); };
    const double left = inset;
    const double top = inset;
    const double right = inset + w;
    const double bottom = inset + h;
    return QStringLiteral("M %1 %2 L %3 %2 Q %4 %2 %4 %5 L %4 %6 Q %4 %7 %3 %7 L %1 %7 Q %8 %7 %8 %6 L %8 %5 Q %8 %2 "
                          "%1 %2 Z")
        .arg(n(left + r), n(top), n(right - r), n(right), n(top + r), n(bottom - r), n(bottom), n(left));
}

// Walks the parts once from the front and keeps the width used so far. Widths 50, -1, 40 and 30
// with spacing 6 in a room of 100 use 50, skip the second, reach 96 with the third and would need
// 132 for the fourth, so the answer is true, false, true, false.
QList<bool> SetupLook::wholeParts(const QList<double>& widths, double spacing, double room) {
    QList<bool> shown;
    double used = 0;
    bool full = false;
    for (const double width : widths) {
        // Hidden parts still get an entry, so the answer lines up with the widths by index. A
        // negative width does not set full, so the parts after it keep their chance.
        if (width < 0 || full) {
            shown.append(false);
            continue;
        }
        // Spacing is added only once some width is in use, so the row does not begin with a gap.
        const double needs = used > 0 ? used + spacing + width : width;
        // A hair of rounding in the layout's widths is not a lack of room.
        full = needs > room + 0.5;
        shown.append(!full);
        if (!full) {
            used = needs;
        }
    }
    return shown;
}

double SetupLook::partsWidth(const QList<double>& widths, double spacing) {
    double total = 0;
    int parts = 0;
    for (const double width : widths) {
        if (width >= 0) {
            total += width;
            ++parts;
        }
    }
    // Gaps lie between parts, one fewer than the parts: 50, 40 and 30 with spacing 6 make 120 + 12
    // = 132. With no part asked for, the formula would give a negative width, hence the 0.
    return parts > 0 ? total + spacing * (parts - 1) : 0;
}

// All or nothing, unlike wholeParts: a row 132 wide fits a room of 131.5 but not one of 131.
bool SetupLook::fitsBeside(double room, const QList<double>& widths, double spacing) {
    // A hair of rounding in the layout's widths is not a lack of room.
    return partsWidth(widths, spacing) <= room + 0.5;
}
