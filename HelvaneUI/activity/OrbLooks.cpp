/*
 * Turns the C++ looks of the orb into values QML can read: single colours and sizes as properties,
 * and whole sets of measures as maps. Each map call computes a fresh look from its arguments and
 * copies it out under string keys, so nothing is kept between frames. The keys are the contract
 * with the QML side: one that is renamed here reads as undefined there, with no error when the C++
 * is built.
 */
#include "HelvaneUI/activity/OrbLooks.h"

#include "HelvaneUI/activity/AppIconArtLook.h"
#include "HelvaneUI/activity/MiniOrbLook.h"
#include "HelvaneUI/activity/OrbFace.h"

namespace {

// The mini orb's light: centred at 0.38 of its width and 0.3 of its height,
// from radius 1 to radius 14.
constexpr double miniLightX = 0.38;
constexpr double miniLightY = 0.3;
constexpr double miniLightFrom = 1;
constexpr double miniLightTo = 14;

}  // namespace

// Each colour is wrapped in a QVariant of its own, which gives QML a plain list to index.
QVariantList OrbLooks::ballColours() {
    QVariantList colours;
    for (const QColor& colour : OrbFace::ballColours()) {
        colours.append(colour);
    }
    return colours;
}

QColor OrbLooks::eyeColour() {
    return OrbFace::eyeColour();
}

QColor OrbLooks::miniOrbGlow() {
    return MiniOrbLook::glowColour();
}

double OrbLooks::miniOrbSize() {
    return MiniOrbLook::size;
}

QString OrbLooks::smilePath() {
    // The curve runs from (0, 2.4) to (3.6, 2.4) and its top is at y 0.9, halfway to the control
    // point at -0.6. Its span equals smileWidth, and half the 1.3 stroke leaves 0.25 free above
    // it, so path, frame and stroke must change together.
    return QStringLiteral("M 0 2.4 Q 1.8 -0.6 3.6 2.4");
}

QVariantMap OrbLooks::face(double diameter, double squint) {
    const OrbFace face = OrbFace::of(diameter, squint);
    return {{QStringLiteral("eyeWidth"), face.eyeWidth},
            {QStringLiteral("eyeHeight"), face.eyeHeight},
            {QStringLiteral("eyeGap"), face.eyeGap},
            {QStringLiteral("lightRadius"), face.lightRadius}};
}

// The mood arrives from QML as a plain int and is cast without a range check, so the caller must
// pass a value of MiniOrbMood::Mood.
QVariantMap OrbLooks::miniOrb(int mood, double level, double t) {
    const MiniOrbLook look = MiniOrbLook::of(MiniOrbMood::Mood(mood), level, t);
    QColor glow = MiniOrbLook::glowColour();
    // The opacity of this frame goes into the colour's alpha, so QML needs no separate opacity;
    // miniOrbGlow gives the colour without it.
    glow.setAlphaF(float(look.glowOpacity));
    return {{QStringLiteral("eyeShift"), look.eyeShift},
            {QStringLiteral("eyeHeight"), look.shownEyeHeight},
            {QStringLiteral("blink"), look.blink},
            {QStringLiteral("bob"), look.bob},
            {QStringLiteral("smiles"), look.smiles},
            {QStringLiteral("eyeGap"), look.eyeGap},
            {QStringLiteral("eyeLift"), look.eyeLift},
            {QStringLiteral("glowColour"), glow},
            {QStringLiteral("glowRadius"), look.glowRadius},
            {QStringLiteral("lightX"), miniLightX * MiniOrbLook::size},
            {QStringLiteral("lightY"), miniLightY * MiniOrbLook::size},
            {QStringLiteral("lightFrom"), miniLightFrom},
            {QStringLiteral("lightTo"), miniLightTo}};
}

QVariantMap OrbLooks::iconArt(double size) {
    const AppIconArtLook look = AppIconArtLook::of(size);
    // The measures follow the size; the colours come from static functions that take no size, and
    // travel along so that one call is enough.
    return {{QStringLiteral("tile"), look.tile},
            {QStringLiteral("cornerRadius"), look.cornerRadius},
            {QStringLiteral("rim"), look.rim},
            {QStringLiteral("tileShadowBlur"), look.tileShadowBlur},
            {QStringLiteral("tileShadowDrop"), look.tileShadowDrop},
            {QStringLiteral("glowWidth"), look.glowWidth},
            {QStringLiteral("glowBlur"), look.glowBlur},
            {QStringLiteral("face"), look.face},
            {QStringLiteral("gaze"), look.gaze},
            {QStringLiteral("faceShadowBlur"), look.faceShadowBlur},
            {QStringLiteral("faceShadowDrop"), look.faceShadowDrop},
            {QStringLiteral("tileTop"), AppIconArtLook::tileTop()},
            {QStringLiteral("tileBottom"), AppIconArtLook::tileBottom()},
            {QStringLiteral("rimTop"), AppIconArtLook::rimTop()},
            {QStringLiteral("rimBottom"), AppIconArtLook::rimBottom()},
            {QStringLiteral("tileShadow"), AppIconArtLook::tileShadow()},
            {QStringLiteral("glow"), AppIconArtLook::glow()},
            {QStringLiteral("faceShadow"), AppIconArtLook::faceShadow()}};
}
