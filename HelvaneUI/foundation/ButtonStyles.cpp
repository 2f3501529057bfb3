#include "HelvaneUI/foundation/ButtonStyles.h"

#include "HelvaneKit/following/DesignTokens.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/UpdateBar.h"

#include <QFont>

namespace {

// The room a full-width button with a face keeps on each side of its
// label: in a layout it fills the width anyway, and placed on its own (in
// a plain row) its face still holds the label clear of the rounded ends.
constexpr double fullWidthLabelInset = 16;

// How far a button that cannot be pressed fades, ink, face and shadow
// alike.
constexpr double disabledOpacity = 0.42;

ButtonLook fullWidth(double fontWeight, quint32 foreground) {
    ButtonLook look;
    look.fontSize = DesignTokens::TypeScale::body;
    look.fontWeight = int(fontWeight);
    look.foreground = hexColor(foreground, 1);
    look.fullWidth = true;
    look.minHeight = DesignTokens::Size::hitTarget;
    look.paddingH = fullWidthLabelInset;
    return look;
}

// The chip and the square icon button share one face; they differ only in
// how they size the label.
ButtonLook glassFace(ButtonLook look, const ButtonStyles::State& state) {
    // The lit face is dark under every colour scheme, so its label takes
    // the dark palette's text colour.
    look.foreground = Palette::dark().primary;
    look.radius = 9;
    // This desktop has no system glass: the face always stands on the lit
    // surface, as it does under reduced transparency or in a static render.
    look.background = ButtonKinds::Background::LitSurface;
    look.litStrength = state.pressed ? 1.8 : state.hovered ? 1.5 : 1.0;
    look.strokeOpacity = state.hovered && state.enabled ? 0.24 : 0.08;
    look.opacity = state.enabled ? 1 : disabledOpacity;
    look.scale = state.pressed && !state.reduceMotion ? 0.97 : 1;
    look.hoverMotion = state.reduceMotion ? Motion::none() : Motion::easeOut(0.14);
    look.pressMotion = state.reduceMotion ? Motion::none() : Motion::easeOut(0.12);
    return look;
}

// The phone kit's buttons: a full-width capsule at least 52 high that
// shrinks and fades a little while pressed, the same under every palette
// and whether enabled or not.
ButtonLook phoneCapsule(quint32 foreground, quint32 fill, const ButtonStyles::State& state) {
    ButtonLook look;
    look.fontSize = 17;
    look.fontWeight = QFont::DemiBold;
    look.foreground = hexColor(foreground, 1);
    look.fullWidth = true;
    look.paddingH = fullWidthLabelInset;
    look.minHeight = 52;
    look.background = ButtonKinds::Background::Solid;
    look.radius = -1;
    look.fill = hexColor(fill, 1);
    look.scale = state.pressed ? 0.97 : 1;
    look.opacity = state.pressed ? 0.85 : 1;
    look.pressMotion = Motion::spring(0.19, 0.92);
    return look;
}

// The welcome panel's capsule: white at an opacity by kind and hover,
// dimmed and shrunk at once while pressed, faded when disabled; its hover
// eases on the hover spring.
ButtonLook macPill(const ButtonStyles::Variant& variant, const ButtonStyles::State& state) {
    const bool prominent = variant.pill == ButtonKinds::PillKind::ProminentPill;
    ButtonLook look;
    look.fontSize = variant.small ? 12.5 : 14;
    look.fontWeight = QFont::DemiBold;
    look.foreground = prominent ? QColor(Qt::black) : QColor(Qt::white);
    look.paddingH = variant.small ? 12 : 20;
    look.minHeight = variant.small ? 28 : 38;
    look.minWidth = variant.wide ? 300 : 0;
    look.background = ButtonKinds::Background::Solid;
    look.radius = -1;
    const double fill = prominent ? (state.hovered ? 0.9 : 1.0) : (state.hovered ? 0.16 : 0.11);
    look.fill = hexColor(0xFFFFFF, fill);
    look.opacity = !state.enabled ? 0.35 : state.pressed ? 0.8 : 1;
    look.scale = state.pressed ? 0.98 : 1;
    look.hoverMotion = Motion::spring(0.19, 0.92);
    return look;
}

}  // namespace

ButtonLook ButtonStyles::look(Style style, const State& state, const Palette& palette) {
    return look(style, state, palette, Variant{});
}

ButtonLook ButtonStyles::look(Style style, const State& state, const Palette& palette, const Variant& variant) {
    switch (style) {
    case Style::Primary: {
        ButtonLook look = fullWidth(QFont::DemiBold, 0x101010);
        look.background = ButtonKinds::Background::VerticalGradient;
        look.radius = 12;
        look.gradientTop = hexColor(0xFAFAFB, 1);
        look.gradientBottom = hexColor(0xDCDCE0, 1);
        look.shadowColor = hexColor(0x000000, 0.35);
        look.shadowRadius = 8;
        look.shadowY = 3;
        look.scale = state.pressed ? 0.98 : 1;
        // A button that cannot be pressed must not look as if it could.
        look.opacity = state.enabled ? 1 : disabledOpacity;
        return look;
    }
    case Style::Secondary: {
        ButtonLook look = fullWidth(QFont::Normal, 0xDDDDDD);
        look.background = ButtonKinds::Background::Solid;
        look.radius = 11;
        look.fill = hexColor(0x19191B, 1);
        look.opacity = !state.enabled ? disabledOpacity : state.pressed ? 0.8 : 1;
        return look;
    }
    case Style::Ghost: {
        ButtonLook look = fullWidth(QFont::Normal, 0x929298);
        // No face to hold the label: the text alone is the button.
        look.paddingH = 0;
        // The ghost's grey is made for the dark palette; on a light window
        // it would be too faint to read, so there it takes the secondary
        // label colour.
        if (palette != Palette::dark()) {
            look.foreground = palette.secondary;
        }
        look.opacity = state.pressed ? 0.6 : 1;
        return look;
    }
    case Style::Quiet: {
        ButtonLook look;
        look.fontSize = 11.5;
        look.fontWeight = QFont::Medium;
        look.foreground = palette.secondary;
        look.paddingH = 8;
        look.paddingV = 6;
        look.background = ButtonKinds::Background::Solid;
        look.radius = -1;
        // Never fully clear, so the whole capsule keeps taking clicks.
        look.fill = hexColor(0xFFFFFF, state.pressed ? 0.1 : 0.0001);
        return look;
    }
    case Style::Pearl: {
        ButtonLook look;
        look.fontSize = 12;
        look.fontWeight = QFont::DemiBold;
        look.foreground = UpdateBar::ink();
        look.paddingH = 13;
        look.paddingV = 6;
        look.background = ButtonKinds::Background::PearlSurface;
        look.radius = -1;
        look.shadowColor = hexColor(0xC8D8F6, state.pressed ? 0.2 : 0.45);
        look.shadowRadius = 5;
        look.scale = state.pressed && state.enabled ? 0.96 : 1;
        // Faded as the other disabled buttons are, so an "Enter" with
        // nothing to enter does not look as if it could be pressed.
        look.opacity = state.enabled ? 1 : disabledOpacity;
        look.pressMotion = Motion::spring(0.2, 0.7);
        return look;
    }
    case Style::Chip: {
        ButtonLook look;
        look.fontSize = 12.5;
        look.fontWeight = QFont::Medium;
        look.paddingH = 11;
        look.minHeight = 29;
        return glassFace(look, state);
    }
    case Style::GlassIcon: {
        ButtonLook look;
        look.fontSize = 11.5;
        look.fontWeight = QFont::DemiBold;
        look.fixedSide = 28;
        return glassFace(look, state);
    }
    case Style::PressableRow: {
        ButtonLook look;
        look.foreground = palette.primary;
        look.opacity = state.pressed ? 0.6 : 1;
        look.scale = state.pressed ? 0.98 : 1;
        look.scaleFromLeading = true;
        look.pressMotion = Motion::easeOut(0.12);
        return look;
    }
    case Style::DockFeedback: {
        // No face of its own: a white capsule tint behind the slot's label
        // while pressed, fainter while hovered, easing either way unless
        // the user asked for less motion.
        ButtonLook look;
        look.foreground = palette.secondary;
        look.background = ButtonKinds::Background::Solid;
        look.radius = -1;
        look.fill = hexColor(0xFFFFFF, state.pressed ? 0.15 : state.hovered ? 0.07 : 0);
        look.hoverMotion = state.reduceMotion ? Motion::none() : Motion::easeOut(0.12);
        look.pressMotion = look.hoverMotion;
        return look;
    }
    case Style::PhoneProminent:
        return phoneCapsule(0x000000, 0xFFFFFF, state);
    case Style::PhoneSecondary:
        return phoneCapsule(0xFFFFFF, 0x2C2C2E, state);
    case Style::PhoneDestructive:
        return phoneCapsule(0xFF6961, 0x2C2C2E, state);
    case Style::ProminentChip: {
        // Fixed colours, the same under both schemes. The pill itself has no
        // disabled look, which would leave a "Save" that cannot be pressed
        // looking pressable: a disabled chip is faded and does not shrink.
        // The press follows whatever animation the surrounding change
        // carries; the style adds none.
        ButtonLook look;
        look.fontSize = 12.5;
        look.fontWeight = QFont::DemiBold;
        look.foreground = hexColor(0x101010, 1);
        look.paddingH = 13;
        look.paddingV = 6.5;
        look.background = ButtonKinds::Background::VerticalGradient;
        look.radius = -1;
        look.gradientTop = hexColor(0xFAFAFB, 1);
        look.gradientBottom = hexColor(0xD8D8DC, 1);
        look.scale = state.pressed && state.enabled ? 0.97 : 1;
        look.opacity = state.enabled ? 1 : 0.45;
        return look;
    }
    case Style::MacPill:
        return macPill(variant, state);
    }
    return {};
}
