/*
 * Picks the QML view for a canvas block and builds the arguments that view is opened with. The
 * variant index of the block's payload selects a row in a fixed table of view names. The arguments
 * start from the canvas context; widget, steps, chart and table blocks add their own fields and
 * stop there, while the rest also carry the block and the shell data. Keys in the map have to
 * match the property names in the QML views, since nothing here checks them.
 */
#include "CanvasBlockViews.h"

#include "HelvaneUI/canvas/AgentsFlowProjects.h"
#include "HelvaneUI/canvas/BlockRecords.h"

#include <QVariantList>

// The order of the rows has to follow the order of the payload variant's alternatives. The array's
// size comes from that variant, so too many names fail to compile, but too few leave empty names
// at the end, and two swapped rows go unnoticed by the compiler.
const std::array<QString, CanvasBlockViews::kindCount>& CanvasBlockViews::table() {
    static const std::array<QString, kindCount> views{
        QStringLiteral("CanvasTextBlock"),
        QStringLiteral("CanvasCardGrid"),
        QStringLiteral("CanvasChecklist"),
        QStringLiteral("StepsFlow"),
        QStringLiteral("CanvasMetricTiles"),
        QStringLiteral("CanvasChart"),
        QStringLiteral("CanvasTable"),
        QStringLiteral("CanvasFilesBlock"),
        QStringLiteral("AgentsFlowBlock"),
        QStringLiteral("RepositoryTreeBlock"),
        QStringLiteral("CostsBlock"),
        QStringLiteral("MastersBlock"),
        QStringLiteral("BubbleBlock"),
        QStringLiteral("MailBlock"),
        QStringLiteral("IdeasBlock"),
        QStringLiteral("CompareBlock"),
        QStringLiteral("TimelineBlock"),
        QStringLiteral("CodeBlock"),
        QStringLiteral("HTMLBlock"),
        QStringLiteral("PreviewBlock"),
        QStringLiteral("../projects/ProjectSectionBlock"),
        QStringLiteral("../widgets/WidgetBlock"),
        QStringLiteral("MediaBlock"),
        QStringLiteral("DiffBlock"),
        QStringLiteral("ActivityBlock"),
        QStringLiteral("GitEventBlock"),
        QStringLiteral("GroupBlock"),
        QStringLiteral("CanvasUnsupportedNotice"),
        QStringLiteral("SkillsBlock"),
        QStringLiteral("HealthBlock"),
    };
    return views;
}

QString CanvasBlockViews::viewOf(const CanvasBlock& block) {
    // For example, a payload holding the third alternative has index 2 and gets "CanvasChecklist".
    return table()[block.payload().index()];
}

namespace {

// An unset text becomes an invalid variant, which QML sees as undefined. The callers still insert
// the key, so the view is told of the absence rather than not being told at all.
QVariant optionalText(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

}  // namespace

QList<ShellProject> CanvasBlockViews::projectsOf(const canvasblocks::Agents& agents, const ShellData& data) {
    // A missing id means every project, which differs from an id that matches none: that gives an
    // empty list.
    if (!agents.projectId) {
        return data.projects;
    }
    QList<ShellProject> named;
    for (const ShellProject& project : data.projects) {
        if (project.id == *agents.projectId) {
            named.append(project);
        }
    }
    return named;
}

// Works in two stages. The first four kinds return early with a small map; whatever passes them
// gets the block and shell data, then at most one branch of the chain below adds its payload's
// fields.
QVariantMap CanvasBlockViews::argumentsOf(const CanvasBlock& block, const CanvasShellData& data,
                                          const CanvasContext& context) {
    using namespace canvasblocks;
    // The steps, chart and table views take their payload's records and the
    // context.
    QVariantMap arguments{{QStringLiteral("context"), QVariant::fromValue(context)}};
    // A widget block is the built-in widget its name stands for, on its card.
    if (const auto* widget = block.as<Widget>()) {
        arguments.insert(QStringLiteral("name"), widget->name);
        arguments.insert(QStringLiteral("bare"), false);
        return arguments;
    }
    // Returns before the block and shell data are added, so a new argument meant for all views has
    // to go into the map's first line instead.
    if (const auto* steps = block.as<Steps>()) {
        arguments.insert(QStringLiteral("items"), blockrecords::items(steps->items));
        return arguments;
    }
    if (const auto* chart = block.as<Chart>()) {
        arguments.insert(QStringLiteral("style"), chart->style);
        arguments.insert(QStringLiteral("unit"), optionalText(chart->unit));
        arguments.insert(QStringLiteral("points"), blockrecords::points(chart->points));
        return arguments;
    }
    if (const auto* table = block.as<Table>()) {
        arguments.insert(QStringLiteral("columns"), table->columns);
        arguments.insert(QStringLiteral("rows"), blockrecords::rows(table->rows));
        return arguments;
    }
    // Every other view gets the block itself (the records it reads from
    // it) and the shell data too; the payload's plain fields come under the
    // names the views take.
    arguments.insert(QStringLiteral("block"), QVariant::fromValue(CanvasBlockValue(block)));
    arguments.insert(QStringLiteral("shellData"), QVariant::fromValue(data));
    if (const auto* agents = block.as<Agents>()) {
        // The projects are filtered here, so the view receives the finished list and need not look
        // at the block's project id.
        arguments.insert(QStringLiteral("projects"),
                         QVariant::fromValue(AgentsFlowProjects(projectsOf(*agents, data.data()))));
    } else if (const auto* repository = block.as<Repository>()) {
        arguments.insert(QStringLiteral("folder"), repository->folder);
        arguments.insert(QStringLiteral("highlight"), optionalText(repository->highlight));
    } else if (const auto* costs = block.as<Costs>()) {
        arguments.insert(QStringLiteral("project"), costs->project);
    } else if (const auto* masters = block.as<Masters>()) {
        arguments.insert(QStringLiteral("projectId"), masters->projectId);
    } else if (const auto* bubble = block.as<Bubble>()) {
        arguments.insert(QStringLiteral("text"), bubble->text);
        arguments.insert(QStringLiteral("tone"), bubble->tone);
        arguments.insert(QStringLiteral("chips"), bubble->chips);
    } else if (const auto* code = block.as<Code>()) {
        arguments.insert(QStringLiteral("language"), optionalText(code->language));
        arguments.insert(QStringLiteral("code"), code->code);
    } else if (const auto* html = block.as<Html>()) {
        arguments.insert(QStringLiteral("html"), html->html);
        // The height is tested for being set, so a height of zero still reaches the view as zero,
        // and an unset one as undefined.
        arguments.insert(QStringLiteral("htmlHeight"), html->height ? QVariant(*html->height) : QVariant());
    } else if (const auto* section = block.as<ProjectSection>()) {
        // The section goes under "name", the key a widget block uses too; the two kinds never
        // share a map, because widgets have returned above.
        arguments.insert(QStringLiteral("name"), section->section);
    } else if (const auto* media = block.as<Media>()) {
        arguments.insert(QStringLiteral("style"), media->style);
    } else if (const auto* diff = block.as<Diff>()) {
        arguments.insert(QStringLiteral("path"), diff->worktree);
    } else if (const auto* activity = block.as<Activity>()) {
        arguments.insert(QStringLiteral("last"), activity->last);
    }
    // A kind without a branch, such as a text block, leaves with just the context, the block and
    // the shell data.
    return arguments;
}
