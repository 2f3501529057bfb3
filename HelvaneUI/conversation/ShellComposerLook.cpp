/*
 * Works out the composer row's look from plain values and hands it to QML. The functions in the
 * namespace keep no state and read no store, so equal input gives equal output. The QML singleton
 * supplies fixed symbols, fonts and texts, and repacks the ring and glow results as maps under
 * string keys that QML reads by name.
 */
#include "HelvaneUI/conversation/ShellComposerLook.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <algorithm>

namespace shellcomposer {

FieldForm fieldForm(bool listening, const QString& transcript, const QString& draft) {
    if (!listening) {
        return FieldForm::field;
    }
    // Heard words win over a written draft. With no words yet, an existing draft keeps the plain
    // field, so the listening form never hides text.
    if (!transcript.isEmpty()) {
        return FieldForm::dictating;
    }
    return draft.isEmpty() ? FieldForm::listening : FieldForm::field;
}

bool empty(const QString& draft, qsizetype attachments) {
    return attachments == 0 && draft.trimmed().isEmpty();
}

Send send(const SendState& state) {
    Send look;
    // The two stops exclude each other: during a stoppable turn an empty composer gets the big
    // one, and one with text or attachments gets the small one beside Send.
    look.bigStopAlone = state.empty && state.turnInFlight && state.canStop;
    look.smallStop = !look.bigStopAlone && state.turnInFlight && state.canStop;
    look.symbol = state.turnInFlight && !state.empty ? symbolName("text.append") : symbolName("arrow.up");
    // Listening disables Send without making it faint, since faint follows emptiness alone.
    look.enabled = !state.empty && !state.listening;
    look.faint = state.empty;
    // The order is the priority: a status request keeps its own help even while a turn runs or
    // sending is unavailable.
    if (state.statusQuery) {
        look.help = QStringLiteral("Show repository status");
    } else if (state.turnInFlight) {
        look.help = QStringLiteral("Queue — sends right after the current answer");
    } else if (state.sendAvailable) {
        look.help = QStringLiteral("Send");
    } else {
        look.help = QStringLiteral("Queue — sends as soon as your AI is reachable");
    }
    return look;
}

// Only the opacities drop to 0 when not listening; width and glow radius still follow the level.
// At level 1 while listening the opacity is held at 0.5 + 0.28 = 0.78, the width is 2.2, the glow
// opacity 0.65 and the glow radius 17.
Ring ring(bool listening, double level) {
    return {listening ? std::min(level, 0.5) + 0.28 : 0, level * 1.2 + 1, listening ? level * 0.45 + 0.2 : 0,
            level * 12 + 5};
}

// The opacity stops growing at level 0.6, with 0.85, while the radius goes on: level 1 gives 12.
Glow listeningGlow(double level) {
    return {std::min(level, 0.6) + 0.25, level * 8 + 4};
}

}  // namespace shellcomposer

Motion ShellComposerLooks::ringMotion() {
    return Motion::easeOut(0.12);
}

QString ShellComposerLooks::plusSymbol() {
    return symbolName("plus");
}

QFont ShellComposerLooks::plusFont() {
    return Fonts::font(14, QFont::Medium);
}

QString ShellComposerLooks::plusLabel() {
    return QStringLiteral("Project scope");
}

QString ShellComposerLooks::projectSection() {
    return QStringLiteral("Project");
}

QString ShellComposerLooks::aiSettingsTitle() {
    return QStringLiteral("AI model and effort…");
}

QString ShellComposerLooks::repositoryStatusTitle() {
    return QStringLiteral("Repository status…");
}

QString ShellComposerLooks::listeningText() {
    return QStringLiteral("Listening…");
}

QFont ShellComposerLooks::listeningFont() {
    return Fonts::font(13.5, QFont::Medium);
}

QString ShellComposerLooks::dictatedLabel() {
    return QStringLiteral("Dictated text");
}

QString ShellComposerLooks::stopSymbol() {
    return symbolName("stop.fill");
}

QString ShellComposerLooks::stopLabel() {
    return QStringLiteral("Stop");
}

QString ShellComposerLooks::bigStopHelp() {
    return QStringLiteral("Stop the answer (Esc)");
}

QString ShellComposerLooks::smallStopHelp() {
    return QStringLiteral("Stop the current answer (Esc)");
}

QVariantMap ShellComposerLooks::ring(bool listening, double level) {
    const shellcomposer::Ring ring = shellcomposer::ring(listening, level);
    return {{QStringLiteral("opacity"), ring.opacity},
            {QStringLiteral("width"), ring.width},
            {QStringLiteral("glowOpacity"), ring.glowOpacity},
            {QStringLiteral("glowRadius"), ring.glowRadius}};
}

QVariantMap ShellComposerLooks::listeningGlow(double level) {
    const shellcomposer::Glow glow = shellcomposer::listeningGlow(level);
    QColor colour(221, 232, 250);
    // An alpha must lie within 0 to 1, and the level is not limited below: -0.5 gives an opacity
    // of -0.25 and so alpha 0. The map's "opacity" entry keeps the unclamped number.
    colour.setAlphaF(float(std::clamp(glow.opacity, 0.0, 1.0)));
    return {{QStringLiteral("opacity"), glow.opacity},
            {QStringLiteral("radius"), glow.radius},
            {QStringLiteral("colour"), colour}};
}
