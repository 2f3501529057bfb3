/*
 * Supplies the message bubble's fixed colours and builds the property maps its QML reads for the
 * copy button and the steps disclosure. Everything is static and computed from the arguments, so a
 * view has to ask again when its hover, copied or open state changes. The map keys are the
 * contract with QML: renaming one here leaves the view reading undefined.
 */
#include "HelvaneUI/results/BubbleLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/results/MessageBubbleLook.h"

#include <QVariantList>

QColor BubbleLooks::userTop() {
    return hexColor(0x2A2A2F, 1);
}

QColor BubbleLooks::userBottom() {
    return hexColor(0x1F1F23, 1);
}

QColor BubbleLooks::userBorder() {
    return hexColor(0xFFFFFF, 0.08);
}

QColor BubbleLooks::userText() {
    return Palette::dark().primary;
}

QColor BubbleLooks::terminalFill() {
    return hexColor(0xFFFFFF, 0.07);
}

QColor BubbleLooks::connectorStroke() {
    return hexColor(0xFFFFFF, 0.16);
}

QVariantMap BubbleLooks::blank() {
    return messagebubblelook::blank();
}

QVariantMap BubbleLooks::copyButton(bool copied, bool hovered, const Palette& palette) {
    // Copied wins over hovered for the colour, so the success colour stays while the pointer rests
    // on the button; the fill further down follows hover alone.
    const QColor color = copied ? palette.success : hovered ? palette.primary : palette.secondary;
    return {{QStringLiteral("text"), copied ? QStringLiteral("Copied") : QStringLiteral("Copy")},
            {QStringLiteral("symbol"), copied ? symbolName("checkmark") : symbolName("doc.on.doc")},
            {QStringLiteral("accessibleLabel"), copied ? QStringLiteral("Copied") : QStringLiteral("Copy reply")},
            {QStringLiteral("help"), QStringLiteral("Copy the whole reply")},
            {QStringLiteral("color"), color},
            {QStringLiteral("font"), Fonts::font(11, QFont::Medium)},
            {QStringLiteral("fill"), lookcolour::veil(palette, hovered ? 0.1 : 0.06)}};
}

// A single step is its own summary and has nothing to unfold, so it gets no chevron and no list
// even when open. Three steps read "3 steps", and an empty list reads "0 steps". Rows are built
// only for an open list of two or more, and showsList follows from them.
QVariantMap BubbleLooks::doneSteps(const QStringList& steps, bool open) {
    const bool several = steps.size() >= 2;
    QVariantList rows;
    if (open && several) {
        for (qsizetype at = 0; at < steps.size(); ++at) {
            rows << QVariantMap{{QStringLiteral("text"), steps.at(at)},
                                {QStringLiteral("connector"), connectorPath(at + 1 == steps.size())}};
        }
    }
    const QString summary =
        steps.size() == 1 ? steps.first() : QString::number(steps.size()) + QStringLiteral(" steps");
    return {{QStringLiteral("summary"), summary},
            {QStringLiteral("summaryFont"), Fonts::font(11)},
            {QStringLiteral("checkFont"), Fonts::font(8.5, QFont::Bold)},
            {QStringLiteral("showsChevron"), several},
            {QStringLiteral("chevronRotation"), open ? 90 : 0},
            {QStringLiteral("showsList"), !rows.isEmpty()},
            {QStringLiteral("rows"), rows}};
}

// The second subpath starts at 4 7, where the curve leaves the vertical, so the line seems to run
// on. Of three steps, the first two get it and the third ends in the curve.
QString BubbleLooks::connectorPath(bool last) {
    const QString curve = QStringLiteral("M 4 0 L 4 7 Q 4 9 10 9");
    return last ? curve : curve + QStringLiteral(" M 4 7 L 4 18");
}
