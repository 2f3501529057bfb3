/*
 * Turns a microphone level or a control's state into plain numbers and colours for QML to draw.
 * Both meter calls go through barAt, so the list and the single bar agree, and bar adds the x
 * position. The chip and switch calls return maps keyed by name. Nothing is stored between calls,
 * so the same arguments give the same look.
 */
#include "Cuewell/prompter/views/PanelControls.h"

#include "Cuewell/prompter/views/PanelColours.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QFont>

#include <algorithm>

namespace {

// At level 0.5, bar 2 has threshold 0.4, so its growth is 5 * 0.1 = 0.5 and it stands 8 * 0.5 + 4
// = 8 high. The comparison is strict, so at level 0 even bar 0 stays unlit.
PanelControls::Bar barAt(int i, double level, bool voice) {
    // Without the cast, integer division would give 0 for each of the five bars.
    const double threshold = double(i) / PanelControls::barCount;
    PanelControls::Bar bar;
    if (level > threshold) {
        bar.lit = true;
        bar.colour = voice ? panelcolours::said() : panelcolours::white(0.45);
        bar.height = (2.0 * i + 4) * std::min(5 * (level - threshold), 1.0) + 4;
    } else {
        bar.colour = panelcolours::white(0.18);
        bar.height = PanelControls::unlitHeight;
    }
    return bar;
}

}  // namespace

QList<PanelControls::Bar> PanelControls::levelBars(double level, bool voice) {
    QList<Bar> bars;
    for (int i = 0; i < barCount; ++i) {
        bars.append(barAt(i, level, voice));
    }
    return bars;
}

QVariantMap PanelControls::bar(int index, double level, bool voice) {
    const Bar bar = barAt(index, level, voice);
    // The bars, `barSpacing` apart, are centred in the meter's width.
    const double bars = barCount * barWidth + (barCount - 1) * barSpacing;
    // The five bars take 18.5 of the 20, so bar 0 starts at 0.75 and each next one 4 further on.
    const double x = (meterWidth - bars) / 2 + index * (barWidth + barSpacing);
    return {{QStringLiteral("height"), bar.height}, {QStringLiteral("colour"), bar.colour}, {QStringLiteral("x"), x}};
}

QVariantMap PanelControls::chip(bool on, bool bare, bool fixedWidth) {
    // The chip stands on the black panel in every colour scheme, so its
    // quiet label takes the dark palette's secondary colour.
    return {
        {QStringLiteral("foreground"), on ? QColor(Qt::black) : Palette::dark().secondary},
        {QStringLiteral("fill"), on ? panelcolours::white() : panelcolours::white(0.08)},
        {QStringLiteral("paddingH"), fixedWidth ? 0.0 : 9.0},
        {QStringLiteral("paddingV"), 4.0},
        {QStringLiteral("spacing"), 4.0},
        {QStringLiteral("symbolSize"), 9.5},
        {QStringLiteral("titleSize"), 11.0},
        {QStringLiteral("titleWeight"), int(QFont::DemiBold)},
        {QStringLiteral("keysSize"), 9.5},
        {QStringLiteral("keysOpacity"), 0.55},
        {QStringLiteral("showTitle"), !bare},
    };
}

// There is no fill here: the black label of the chosen half is meant for the white pill of
// segmentedTrack.
QVariantMap PanelControls::segment(bool on) {
    return {
        {QStringLiteral("foreground"), on ? QColor(Qt::black) : Palette::dark().secondary},
        {QStringLiteral("paddingH"), 9.0},
        {QStringLiteral("paddingV"), 3.0},
        {QStringLiteral("spacing"), 4.0},
        {QStringLiteral("symbolSize"), 9.0},
        {QStringLiteral("titleSize"), 11.0},
        {QStringLiteral("titleWeight"), int(QFont::DemiBold)},
    };
}

QVariantMap PanelControls::segmentedTrack() {
    return {
        {QStringLiteral("pill"), panelcolours::white()},
        {QStringLiteral("fill"), panelcolours::white(0.08)},
        {QStringLiteral("inset"), 2.0},
    };
}

QColor PanelControls::micOffColour() {
    return panelcolours::micOff();
}
