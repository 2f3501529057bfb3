#include "Cuewell/prompter/views/ControlChips.h"

#include "HelvaneUI/foundation/SymbolName.h"

namespace {

ControlChip chip(const QString& title, const QString& symbol, bool on, PanelKinds::Press press,
                 const QString& hintKey = QString()) {
    ControlChip made;
    made.title = title;
    made.symbol = symbol;
    made.on = on;
    made.press = press;
    made.hintKey = hintKey;
    return made;
}

}  // namespace

namespace controlchips {

QList<ControlChip> meeting(const PrompterViewState& state) {
    QList<ControlChip> chips{
        chip(QStringLiteral("Instant"), symbolName("bolt.fill"), state.instant, PanelKinds::Press::Instant,
             QStringLiteral("instant")),
        chip(QStringLiteral("Listen"), state.listen ? symbolName("ear.fill") : symbolName("ear"), state.listen,
             PanelKinds::Press::Listen, QStringLiteral("listen")),
        chip(QStringLiteral("Screen"), symbolName("display"), state.watch, PanelKinds::Press::Screen,
             QStringLiteral("watch")),
        chip(QStringLiteral("Focus"), symbolName("scope"), state.focus, PanelKinds::Press::Focus,
             QStringLiteral("focus")),
    };
    if (!state.watch) {
        ControlChip look = chip(QStringLiteral("Look once"), symbolName("eye"), false, PanelKinds::Press::LookOnce,
                                QStringLiteral("look"));
        look.dividerBefore = true;
        chips.append(look);
    }
    ControlChip explain = chip(QStringLiteral("Explain"), symbolName("text.bubble"), state.explanation.has_value(),
                               PanelKinds::Press::Explain, QStringLiteral("explain"));
    explain.keys = state.explainKeys;
    explain.dividerBefore = state.watch;
    chips.append(explain);
    return chips;
}

QList<ControlChip> script(const PrompterViewState& state) {
    QList<ControlChip> chips{
        chip(QStringLiteral("Focus"), symbolName("scope"), state.focus, PanelKinds::Press::Focus),
    };
    if (state.canAnswerInTalk) {
        chips.append(chip(QStringLiteral("They asked"), symbolName("questionmark.bubble"), state.talkAnswer,
                          PanelKinds::Press::TheyAsked));
    }
    return chips;
}

QList<ControlChip> focusBar(const PrompterViewState& state) {
    QList<ControlChip> chips;
    if (state.explanation) {
        chips.append(
            chip(QStringLiteral("Explain"), symbolName("text.bubble"), true, PanelKinds::Press::CloseExplanation));
    }
    chips.append(chip(QStringLiteral("Focus"), symbolName("scope"), true, PanelKinds::Press::FocusOff));
    return chips;
}

QVariantList toVariant(const QList<ControlChip>& chips) {
    QVariantList list;
    for (const ControlChip& chip : chips) {
        list.append(QVariantMap{{QStringLiteral("title"), chip.title},
                                {QStringLiteral("symbol"), chip.symbol},
                                {QStringLiteral("on"), chip.on},
                                {QStringLiteral("press"), int(chip.press)},
                                {QStringLiteral("hintKey"), chip.hintKey},
                                {QStringLiteral("keys"), chip.keys.value_or(QString())},
                                {QStringLiteral("dividerBefore"), chip.dividerBefore}});
    }
    return list;
}

std::optional<QString> tell(const std::optional<QString>& hint, bool on, const QString& key) {
    if (on) {
        return key;
    }
    if (hint == key) {
        return std::nullopt;
    }
    return hint;
}

}  // namespace controlchips
