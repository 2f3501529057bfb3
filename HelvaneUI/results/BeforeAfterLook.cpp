/*
 * Prepares the fixed texts and colours of the comparison and does the arithmetic of its movable
 * split. The split is a fraction from 0 to 1 that the view holds and passes in, so the three split
 * functions keep no state.
 */
#include "BeforeAfterLook.h"

#include "HelvaneKit/text/Graphemes.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

BeforeAfterLook::Panel BeforeAfterLook::panel(const QString& label, const std::optional<QString>& artifactId) {
    // The label doubles as the key for fill and side, so it must stay the untranslated word here.
    const bool before = label == QStringLiteral("Before");
    Panel panel;
    panel.label = label;
    panel.caption =
        artifactId
            ? QCoreApplication::translate("ResultViews", "artifact %1").arg(Graphemes::left(*artifactId, artifactCut))
            : QCoreApplication::translate("ResultViews", "Screenshot artifact not available");
    panel.fill = before ? QColor(26, 26, 29) : QColor(32, 32, 36);
    panel.leading = before;
    return panel;
}

BeforeAfterLook BeforeAfterLook::of(const BeforeAfterData& data) {
    BeforeAfterLook look;
    look.title = QCoreApplication::translate("ResultViews", "Before / after");
    look.checks =
        QCoreApplication::translate("ResultViews", "%1/%2 checks").arg(data.checksPassed).arg(data.checksTotal);
    // Equal counts give the success colour, 0 of 0 included.
    look.checksColour = data.checksPassed == data.checksTotal ? ResultColour::success : ResultColour::warning;
    look.before = panel(QStringLiteral("Before"), data.beforeArtifactId);
    look.after = panel(QStringLiteral("After"), data.afterArtifactId);
    const QString kind = data.emulated ? QCoreApplication::translate("ResultViews", "emulated")
                                       : QCoreApplication::translate("ResultViews", "real device");
    // One call with all four values fills the places in a single pass, so a "%2" inside a device
    // name is not replaced.
    look.footer = QCoreApplication::translate("ResultViews", "%1 · %2 · %3 · %4")
                      .arg(data.device, data.viewport, Graphemes::left(data.commitSha, commitCut), kind);
    look.areaName = QCoreApplication::translate("ResultViews", "Before and after comparison");
    return look;
}

double BeforeAfterLook::splitAt(double x, double width) {
    // The floor of 1 avoids dividing by zero before the area has a width. NaN is caught apart
    // because clamping would let it through. An x of 85 in a width of 340 gives 0.25.
    const double split = x / std::max(width, 1.0);
    return std::isnan(split) ? 0 : std::clamp(split, 0.0, 1.0);
}

double BeforeAfterLook::stepped(double split, bool increase) {
    return std::clamp(increase ? split + step : split - step, 0.0, 1.0);
}

QString BeforeAfterLook::spokenValue(double split) {
    // Cuts rather than rounds: 0.567 is spoken as 56 percent.
    const qint64 percent = qint64(std::trunc(std::clamp(split, 0.0, 1.0) * 100));
    return QCoreApplication::translate("ResultViews", "%1 percent before").arg(percent);
}
