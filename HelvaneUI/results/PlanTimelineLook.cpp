/*
 * Turns a plan's data into ready-to-draw values, one row per step in the plan's order. Text,
 * colours and the spoken name are all settled here, so a view only places them.
 */
#include "PlanTimelineLook.h"

#include "HelvaneKit/following/BrandAssetRegistry.h"
#include "HelvaneUI/foundation/HexColor.h"

#include <QCoreApplication>

QString PlanTimelineLook::ownerLine(const PlanData::Step& step) {
    // The provider part brings its own leading separator, so leaving it out leaves no gap: owner
    // "A", provider "P" and state "Done" give "A · P · Done", and the test provider gives "A ·
    // Done".
    const QString provider = step.provider == ProviderKind::fake
                                 ? QString()
                                 : QCoreApplication::translate("ResultViews", " · %1").arg(step.provider.shortName());
    return QCoreApplication::translate("ResultViews", "%1%2 · %3").arg(step.owner, provider, step.state.displayLabel());
}

PlanTimelineLook PlanTimelineLook::of(const PlanData& data) {
    PlanTimelineLook look;
    look.title = data.title;
    look.costNote = data.costNote;
    look.approveTitle = QCoreApplication::translate("ResultViews", "Approve plan");
    for (qsizetype i = 0; i < data.steps.size(); ++i) {
        const PlanData::Step& step = data.steps[i];
        const BrandAsset asset = BrandAssetRegistry::asset(step.provider);
        Row row;
        row.id = step.id;
        row.title = step.title;
        row.when = step.when;
        row.mark = asset.fallbackGlyph;
        row.markColour = hexColor(asset.accentHex, 1);
        row.ownerLine = ownerLine(step);
        const TaskState state = step.state;
        row.outline = state.isWaiting() ? ResultColour::muted : ResultColour::secondary;
        row.filled = state.isActive();
        // With three steps, rows 0 and 1 join and row 2 does not; a single step has no connector.
        row.joinsNext = i < data.steps.size() - 1;
        row.accessibleName = QStringList{row.title, row.when, row.mark, row.ownerLine}.join(u", ");
        look.rows << row;
    }
    return look;
}
