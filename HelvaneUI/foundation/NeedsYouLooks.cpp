/*
 * Mixes the resting and breathed looks by phase; haloScale, haloOpacity and dotOpacity all read
 * from `at`, so they agree for the same phase.
 */
#include "HelvaneUI/foundation/NeedsYouLooks.h"

#include "HelvaneUI/foundation/HexColor.h"

NeedsYouLooks::Look NeedsYouLooks::resting() {
    return {0.9, 0.35, 1};
}

NeedsYouLooks::Look NeedsYouLooks::breathed() {
    return {1.35, 0, 0.35};
}

QColor NeedsYouLooks::haloColour() {
    return hexColor(0xC8D8F6, 1);
}

Motion NeedsYouLooks::breath() {
    return Motion::easeOut(1.8);
}

bool NeedsYouLooks::breathes(bool isStaticRender) {
    return !isStaticRender;
}

NeedsYouLooks::Look NeedsYouLooks::at(double phase) {
    const Look from = resting();
    const Look to = breathed();
    // The mix is linear and does not clamp the phase. At 0.5 the halo scale is 1.125, its opacity
    // 0.175 and the dot's opacity 0.675.
    const auto mix = [phase](double a, double b) { return a + (b - a) * phase; };
    return {mix(from.haloScale, to.haloScale), mix(from.haloOpacity, to.haloOpacity),
            mix(from.dotOpacity, to.dotOpacity)};
}

double NeedsYouLooks::haloScale(double phase) {
    return at(phase).haloScale;
}

double NeedsYouLooks::haloOpacity(double phase) {
    return at(phase).haloOpacity;
}

double NeedsYouLooks::dotOpacity(double phase) {
    return at(phase).dotOpacity;
}
