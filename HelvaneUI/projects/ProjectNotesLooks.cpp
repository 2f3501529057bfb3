/*
 * Builds the notes card's fonts afresh at each call through Fonts::font, from a size and, where
 * the text must stand out, a weight. Nothing is stored, so the getters need no instance.
 */
#include "HelvaneUI/projects/ProjectNotesLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

QFont ProjectNotesLooks::titleFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont ProjectNotesLooks::countFont() {
    return Fonts::font(10.5);
}

QFont ProjectNotesLooks::emptyFont() {
    return Fonts::font(11.5);
}

QFont ProjectNotesLooks::toggleFont() {
    return Fonts::font(11, QFont::Medium);
}

QFont ProjectNotesLooks::noteTitleFont() {
    return Fonts::font(12, QFont::Medium);
}

QFont ProjectNotesLooks::summaryFont() {
    return Fonts::font(11);
}

QFont ProjectNotesLooks::ageFont() {
    return Fonts::font(10);
}
