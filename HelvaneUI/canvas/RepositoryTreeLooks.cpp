/*
 * Builds the block's fonts from the shared `Fonts` helpers and holds the one function that thins a
 * colour. Plain texts take the shared font as it is, while names and numbers go through two local
 * helpers that swap the family and keep size and weight.
 */
#include "RepositoryTreeLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

namespace {

QFont repositoryMono(double size, QFont::Weight weight) {
    QFont font = Fonts::font(size, weight);
    font.setFamily(Fonts::monoFamily());
    return font;
}

// The tabular family gives digits equal width, so counts and ages do not shift sideways as their
// digits change.
QFont repositoryDigits(double size, QFont::Weight weight) {
    QFont font = Fonts::font(size, weight);
    font.setFamily(Fonts::tabularFamily());
    return font;
}

}  // namespace

QColor RepositoryTreeLooks::faded(QColor color, double opacity) {
    // Multiplies the alpha instead of replacing it, so fading twice adds up: 0.5 and then 0.5
    // again leaves 0.25.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QFont RepositoryTreeLooks::readingFont() {
    return Fonts::font(12);
}
QFont RepositoryTreeLooks::smallFont() {
    return Fonts::font(10.5);
}
QFont RepositoryTreeLooks::titleFont() {
    return Fonts::font(13.5, QFont::DemiBold);
}
QFont RepositoryTreeLooks::stateFont() {
    return Fonts::font(10.5, QFont::Medium);
}
QFont RepositoryTreeLooks::tileSymbolFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}
// Differs from `nameFont` in weight alone; a size changed in one should be changed in both.
QFont RepositoryTreeLooks::currentNameFont() {
    return repositoryMono(12.5, QFont::DemiBold);
}
QFont RepositoryTreeLooks::nameFont() {
    return repositoryMono(12.5, QFont::Medium);
}
QFont RepositoryTreeLooks::goneFont() {
    return Fonts::font(9.5, QFont::DemiBold);
}
QFont RepositoryTreeLooks::ageFont() {
    return repositoryDigits(10.5, QFont::Medium);
}
QFont RepositoryTreeLooks::subjectFont() {
    return Fonts::font(11.5);
}
QFont RepositoryTreeLooks::pillFont() {
    return repositoryDigits(10, QFont::DemiBold);
}
QFont RepositoryTreeLooks::numberFont() {
    return repositoryDigits(11, QFont::DemiBold);
}
QFont RepositoryTreeLooks::chipTitleFont() {
    return Fonts::font(11);
}
QFont RepositoryTreeLooks::chipWordFont() {
    return Fonts::font(10, QFont::Medium);
}
