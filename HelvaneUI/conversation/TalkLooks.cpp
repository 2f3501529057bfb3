/*
 * Works out the numbers, texts and colours of the talk views from the voice level, the talk state
 * and the store's lines. The talk namespace holds the rules as free functions over plain values,
 * and TalkLooks offers them to QML, turning structs into variant maps and lists. Nothing is
 * remembered between calls, so a view has to ask again when the level or status changes.
 */
#include "HelvaneUI/conversation/TalkLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

namespace talk {

QList<Ring> rings(double level) {
    QList<Ring> all;
    for (int i = 0; i < ringCount; ++i) {
        // Outer rings are wider, fainter and swell more. At level 0.5 the diameters are 96, 118
        // and 140, the opacities 0.35, 0.25 and 0.15, and the scales 1.06, 1.1 and 1.14; at level
        // 0 each scale is 1.
        all.append(Ring{96.0 + 22.0 * i, 0.35 - 0.1 * i, 1 + (0.12 + 0.08 * i) * level});
    }
    return all;
}

double ringsOpacity(double level) {
    return level > 0.04 ? 1 : 0.25;
}

double glowOpacity(double level) {
    // A silent stage still glows at 0.18, and level 1 brings it to 0.58.
    return level * 0.4 + 0.18;
}

double stageOrbScale(double level) {
    return 1.25 + 0.12 * level;
}

double stageOrbSwell(double level) {
    // Dividing by the rest scale of 1.25 gives 1 at silence and 1.37 / 1.25, about 1.1, at level
    // 1, for an orb already laid out at its rest size.
    return stageOrbScale(level) / stageOrbScale(0);
}

double sideOrbScale(double scale, double level) {
    return scale * (1 + 0.12 * level);
}

double sideShadowOpacity(double level) {
    return level * 0.8;
}

bool working(const std::optional<QString>& status) {
    // A missing status compares unequal to any text, so it needs no test of its own.
    return status == QStringLiteral("Thinking…");
}

bool nodding(bool talking, double level) {
    return talking && level < 0.05;
}

namespace {

QString listening() {
    return QStringLiteral("Listening");
}

}  // namespace

StageCaption stageCaption(const QString& caption, const std::optional<QString>& status) {
    // The spoken flag is set only here, so a status line can be told from the AI's words even when
    // the texts are equal.
    if (!caption.isEmpty()) {
        return {true, caption};
    }
    // "Listening" stands in only for a missing status; one that is present but empty is returned
    // empty.
    return {false, status.value_or(listening())};
}

QString captionLine(const QString& caption, const std::optional<QString>& status) {
    return caption.isEmpty() ? status.value_or(listening()) : caption;
}

QString youLine(const QString& you) {
    return you.isEmpty() ? QString() : QStringLiteral("You: ") + you;
}

Button button(bool talking, const std::optional<QString>& unavailable) {
    // A reason wins over talking, so the mark shows even during a talk. The reason serves both as
    // the help text and as the end of the accessible label.
    if (unavailable) {
        Button mark;
        mark.available = false;
        mark.symbol = symbolName("waveform.circle.fill");
        mark.face = QColor::fromRgbF(1, 1, 1, 0.04F);
        mark.icon = QColor(221, 230, 245);
        // The three-number constructor gives an opaque colour, so the alpha is set afterwards.
        mark.icon.setAlphaF(0.35F);
        mark.help = *unavailable;
        mark.accessibleLabel = QStringLiteral("Talk — ") + *unavailable;
        return mark;
    }
    Button form;
    form.symbol = talking ? symbolName("phone.down.fill") : symbolName("waveform.circle.fill");
    // While talking, the near-white face comes with a dark icon, and otherwise a faint face with a
    // light one; the two have to change together to stay readable.
    form.pearlFace = talking;
    form.face = talking ? QColor(237, 242, 248) : QColor::fromRgbF(1, 1, 1, 0.07F);
    form.icon = talking ? QColor(32, 35, 44) : QColor(221, 230, 245);
    form.help = talking ? QStringLiteral("End the talk") : QStringLiteral("Talk with your AI — it answers out loud");
    form.accessibleLabel = talking ? QStringLiteral("End talk") : QStringLiteral("Talk");
    return form;
}

}  // namespace talk

Motion TalkLooks::levelMotion() {
    return Motion::spring(0.18, 0.7);
}

Motion TalkLooks::captionMotion() {
    return Motion::easeOut(0.2);
}

QFont TalkLooks::spokenFont() {
    return Fonts::font(15, QFont::Medium);
}

QFont TalkLooks::statusFont() {
    return Fonts::font(13, QFont::Medium);
}

QFont TalkLooks::youFont() {
    return Fonts::font(11.5);
}

QString TalkLooks::endLabel() {
    return QStringLiteral("End talk");
}

QString TalkLooks::endSymbol() {
    return symbolName("phone.down.fill");
}

QFont TalkLooks::captionFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont TalkLooks::buttonSymbolFont() {
    return Fonts::font(15, QFont::Medium);
}

Motion TalkLooks::hoverMotion() {
    return Motion::easeOut(0.15);
}

QFont TalkLooks::tipFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QVariantList TalkLooks::rings(double level) {
    // QML cannot read the plain Ring struct, so each ring becomes a map whose keys are the names
    // the view uses. Renaming a key breaks the view without a compile error.
    QVariantList all;
    for (const talk::Ring& ring : talk::rings(level)) {
        all.append(QVariantMap{{QStringLiteral("diameter"), ring.diameter},
                               {QStringLiteral("strokeOpacity"), ring.strokeOpacity},
                               {QStringLiteral("scale"), ring.scale}});
    }
    return all;
}

QVariantMap TalkLooks::button(bool talking, const QVariant& unavailable) {
    // An undefined or null value from QML becomes no reason and so the button form; any other
    // value is turned into text and selects the mark.
    const std::optional<QString> reason =
        unavailable.isValid() && !unavailable.isNull() ? std::optional<QString>(unavailable.toString()) : std::nullopt;
    const talk::Button look = talk::button(talking, reason);
    return {{QStringLiteral("available"), look.available},
            {QStringLiteral("symbol"), look.symbol},
            {QStringLiteral("pearlFace"), look.pearlFace},
            {QStringLiteral("face"), look.face},
            {QStringLiteral("icon"), look.icon},
            {QStringLiteral("help"), look.help},
            {QStringLiteral("accessibleLabel"), look.accessibleLabel}};
}
