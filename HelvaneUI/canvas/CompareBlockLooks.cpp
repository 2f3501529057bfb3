/*
 * Turns a compare block into one map per option for QML, and supplies the fonts and colours around
 * them. `columns` finds the picked option once, then joins each option's own texts with what
 * `CompareLook` decides for it and with the reasons from `reasonsOf`. The frame is separate:
 * `frame` takes the picked flag and the current glow, so an animation can call it repeatedly
 * without building the columns again. Nothing is stored between calls.
 */
#include "CompareBlockLooks.h"

#include "HelvaneUI/canvas/CompareLook.h"
#include "HelvaneUI/foundation/Fonts.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>

namespace {

// Pros come before cons, each in the option's own order, as one flat list; the symbol and colour
// in each entry are what tell them apart.
QVariantList reasonsOf(const CanvasOption& option) {
    QVariantList reasons;
    for (const QString& pro : option.pros) {
        reasons << QVariantMap{{QStringLiteral("symbol"), symbolName("plus.circle.fill")},
                               {QStringLiteral("colour"), CompareLook::green()},
                               {QStringLiteral("text"), pro}};
    }
    for (const QString& con : option.cons) {
        reasons << QVariantMap{{QStringLiteral("symbol"), symbolName("minus.circle.fill")},
                               {QStringLiteral("colour"), CompareLook::red()},
                               {QStringLiteral("text"), con}};
    }
    return reasons;
}

}  // namespace

QFont CompareBlockLooks::titleFont() {
    return Fonts::font(13.5, QFont::DemiBold);
}
QColor CompareBlockLooks::blue() {
    return CompareLook::blue();
}
QColor CompareBlockLooks::badgeFill() {
    QColor fill = CompareLook::blue();
    fill.setAlphaF(0.15F);
    return fill;
}
QFont CompareBlockLooks::badgeFont() {
    return Fonts::font(10, QFont::Bold);
}
QString CompareBlockLooks::pickLabel() {
    return QCoreApplication::translate("CompareBlock", "My pick");
}
QFont CompareBlockLooks::subtitleFont() {
    return Fonts::font(11.5);
}
QFont CompareBlockLooks::priceFont() {
    return Fonts::font(19, QFont::DemiBold);
}
QFont CompareBlockLooks::reasonFont() {
    return Fonts::font(11.5);
}
QColor CompareBlockLooks::proColor() {
    return CompareLook::green();
}
QColor CompareBlockLooks::conColor() {
    return CompareLook::red();
}
QFont CompareBlockLooks::buttonFont() {
    return Fonts::font(11.5, QFont::Medium);
}
// The shadow of a picked option at full glow, which is the reference that `frame` measures its
// opacity against.
QColor CompareBlockLooks::glowColour() {
    return CompareLook::shadow(true, 1);
}
Motion CompareBlockLooks::glow() {
    return CompareLook::glowMotion();
}

QVariantList CompareBlockLooks::columns(const CanvasBlockValue& block) {
    QVariantList columns;
    // `as` gives null for a block of another kind, and the list then stays empty.
    const auto* compare = block.block().as<canvasblocks::Compare>();
    if (!compare) {
        return columns;
    }
    const std::optional<qsizetype> picked = CompareLook::pickedAt(qsizetype(compare->options.size()), compare->pick);
    qsizetype position = 0;
    for (const CanvasOption& option : compare->options) {
        // `picked` is an optional: when it is empty it equals no position, so no column is marked.
        // The position advances within the comparison, so this line must run exactly once per
        // option.
        const CompareLook look = CompareLook::of(option, picked == position++);
        // The `has` flags keep a missing subtitle or price distinct from an empty one, as both
        // give an empty string.
        columns << QVariantMap{{QStringLiteral("title"), option.title},
                               {QStringLiteral("hasSubtitle"), option.subtitle.has_value()},
                               {QStringLiteral("subtitle"), option.subtitle.value_or(QString())},
                               {QStringLiteral("hasPrice"), option.price.has_value()},
                               {QStringLiteral("price"), option.price.value_or(QString())},
                               {QStringLiteral("reasons"), reasonsOf(option)},
                               {QStringLiteral("picked"), look.picked},
                               {QStringLiteral("buttonLabel"), look.buttonLabel},
                               {QStringLiteral("buttonFill"), look.buttonFill},
                               {QStringLiteral("buttonInk"), look.buttonInk},
                               {QStringLiteral("choiceText"), look.choiceText}};
    }
    return columns;
}

// `glowOpacity` is the current shadow's alpha as a share of the full one, for drawing in
// `glowColour`, which already carries its own alpha. If the full alpha were 0.6 and the current
// one 0.3, it would be 0.5, and the two multiplied give 0.3 again. The full shadow's alpha must
// not be 0.
QVariantMap CompareBlockLooks::frame(bool picked, double glow) {
    return {{QStringLiteral("fill"), CompareLook::fill(picked)},
            {QStringLiteral("border"), CompareLook::border(picked, glow)},
            {QStringLiteral("borderWidth"), CompareLook::borderWidth(picked)},
            {QStringLiteral("glowOpacity"), CompareLook::shadow(picked, glow).alphaF() / glowColour().alphaF()}};
}
