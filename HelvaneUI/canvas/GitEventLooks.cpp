/*
 * Gives QML the git event block's fonts, colours, texts and timing, taking the shared values from
 * the gitevent functions so that the block and its picture agree. A link is checked twice: event()
 * offers an address only if it passes, and open() checks again whatever string QML hands back.
 */
#include "GitEventLooks.h"

#include "HelvaneUI/canvas/GitEventDrawing.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "Platform/workspace/Workspace.h"

QFont GitEventLooks::verbFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont GitEventLooks::lanesFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(12);
    return font;
}

QFont GitEventLooks::noteFont() {
    return Fonts::font(12);
}

QColor GitEventLooks::doneColor() {
    return gitevent::doneColour;
}

QColor GitEventLooks::cardFill() {
    return lookcolour::white(0.045);
}

double GitEventLooks::playSeconds() {
    return gitevent::playSeconds;
}

QString GitEventLooks::openText() {
    return gitevent::openText();
}

QVariantMap GitEventLooks::event(const CanvasBlockValue& block) {
    const GitEvent* event = block.block().as<GitEvent>();
    // A block that holds no git event is shown as a default one, so the lines below need no null
    // check.
    const GitEvent shown = event ? *event : GitEvent{};
    const std::optional<QUrl> address = gitevent::openAddress(shown.url);
    return {{QStringLiteral("action"), shown.action},
            {QStringLiteral("verb"), gitevent::verb(shown.action)},
            {QStringLiteral("symbol"), gitevent::symbol(shown.action)},
            {QStringLiteral("lanes"), gitevent::lanes(shown)},
            {QStringLiteral("showsLanes"), !shown.from.isEmpty() || !shown.to.isEmpty()},
            {QStringLiteral("note"), shown.note},
            {QStringLiteral("address"), address ? address->toString(QUrl::FullyEncoded) : QString()}};
}

double GitEventLooks::progressAt(double elapsed) {
    // Easing clamps the ratio, so times past the end stay at 1; 0.4 s gives 0.4 / 1.6 = 0.25,
    // eased to 0.125.
    return gitevent::eased(elapsed / gitevent::playSeconds);
}

bool GitEventLooks::open(const QString& address) {
    const std::optional<QUrl> url = gitevent::openAddress(address);
    return url && platform::Workspace::open(*url);
}
