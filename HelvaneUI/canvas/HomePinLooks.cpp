/*
 * Maps a pin's name to the tile it draws and supplies the tiles' fonts; folder asks kind first, so
 * both agree on what a repository pin is.
 */
#include "HomePinLooks.h"

#include "HelvaneUI/foundation/Fonts.h"

namespace {

const QString repositoryPrefix = QStringLiteral("repository:");

QFont homeDigits(double size) {
    QFont font = Fonts::font(size, QFont::DemiBold);
    // Digits of equal width keep the text from shifting as the number changes.
    font.setFamily(Fonts::tabularFamily());
    return font;
}

}  // namespace

QFont HomePinLooks::dayFont() {
    return homeDigits(34);
}

QFont HomePinLooks::weekdayFont() {
    return Fonts::font(12, QFont::Medium);
}

QFont HomePinLooks::monthFont() {
    return Fonts::font(11);
}

QFont HomePinLooks::timeFont() {
    return homeDigits(30);
}

QFont HomePinLooks::zoneFont() {
    return Fonts::font(11);
}

HomePinLooks::Kind HomePinLooks::kind(const QString& pin) {
    if (pin == QStringLiteral("date")) {
        return Kind::Date;
    }
    if (pin == QStringLiteral("clock")) {
        return Kind::Clock;
    }
    if (pin == QStringLiteral("agents")) {
        return Kind::Agents;
    }
    // The colon is part of the prefix: "repository:" alone is a Repository, "repository" is
    // Nothing.
    if (pin.startsWith(repositoryPrefix)) {
        return Kind::Repository;
    }
    return Kind::Nothing;
}

QString HomePinLooks::folder(const QString& pin) {
    // "repository:/src/app" gives "/src/app"; a pin of another kind gives an empty string.
    return kind(pin) == Kind::Repository ? pin.mid(repositoryPrefix.size()) : QString();
}

AgentsFlowProjects HomePinLooks::projects(const CanvasShellData& data) {
    return AgentsFlowProjects(data.data().projects);
}
