/*
 * Works out the sections of a project's page as maps that QML reads through properties. Both
 * `setPage` and `setProject` store the project's data and end in `refresh`, which rebuilds the
 * maps, compares them with the stored ones and emits `sectionsChanged` on a difference. `detail_`
 * decides whether there is a project at all: without it the maps are empty and taps do nothing.
 * Rows for categories and plans carry their index in the source list, which comes back through
 * `openCategory` and `openPlan` to find the folder or path to open.
 */
#include "HelvaneUI/projects/ProjectInsightSectionsModel.h"

#include "HelvaneUI/foundation/RelativeMoment.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/projects/ProjectsTexts.h"
#include "Platform/clock/Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QVariantList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype shownWorkers = 3;
// This bound and `shownPlans` are used both for building rows and for checking tapped indices, so
// the two stay in step.
constexpr qsizetype shownCategories = 9;
constexpr qsizetype cardsPerRow = 3;
constexpr qsizetype shownPlans = 7;
constexpr qsizetype shownEntries = 9;

QStringList pathParts(const QString& path) {
    // Skipping empty parts makes "/work/app/" and "work/app" give the same two parts.
    return path.split(u'/', Qt::SkipEmptyParts);
}

}  // namespace

ProjectInsightSectionsModel::ProjectInsightSectionsModel(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        // A locale change is delivered to the application object, so the model watches that object
        // to rewrite its texts.
        application->installEventFilter(this);
    }
    refresh();
}

void ProjectInsightSectionsModel::setPage(const ProjectPageValue& page) {
    if (page == page_) {
        return;
    }
    page_ = page;
    if (page_.present()) {
        const ProjectPageContext& context = page_.context();
        detail_ = context.detail;
        insight_ = context.insight;
        actions_ = context.actions;
        blocks_ = QSet<ProjectBlock>(projectblock::allCases().cbegin(), projectblock::allCases().cend());
    } else {
        // The insight, blocks and actions of the last project stay stored. They have no effect
        // while `detail_` is empty, since `refresh` and the tap handlers test it first.
        detail_.reset();
    }
    emit pageChanged();
    refresh();
}

void ProjectInsightSectionsModel::setProject(const ProjectDetail& detail, const ProjectInsight& insight,
                                             const QSet<ProjectBlock>& blocks, const ProjectsRouteActions& actions) {
    detail_ = detail;
    insight_ = insight;
    blocks_ = blocks;
    actions_ = actions;
    refresh();
}

void ProjectInsightSectionsModel::setBlockName(const QString& name) {
    if (name == blockName_) {
        return;
    }
    blockName_ = name;
    // The name is not part of the maps that `refresh` compares, so the change of `section` is
    // signalled here directly.
    emit sectionsChanged();
}

void ProjectInsightSectionsModel::setNow(const QDateTime& now) {
    // The moment stays fixed for later refreshes too, including those after a locale change.
    moment_ = now;
    refresh();
}

QString ProjectInsightSectionsModel::shortPath(const QString& path) {
    const QStringList parts = pathParts(path);
    // "/work/app/main.cpp" becomes "app/main.cpp" and "/main.cpp" becomes "main.cpp". A path with
    // no parts, such as "/", comes back as it was.
    if (parts.size() < 2) {
        return parts.isEmpty() ? path : parts.first();
    }
    return parts.at(parts.size() - 2) + u"/"_s + parts.last();
}

QString ProjectInsightSectionsModel::cardTooltip(const ProjectInsight::Category& category) {
    if (!category.folder) {
        return category.name;
    }
    const QStringList parts = pathParts(*category.folder);
    // A folder of "/" has no last part, so the whole path stands in for it.
    return projectstexts::openInFiles(parts.isEmpty() ? *category.folder : parts.last());
}

QString ProjectInsightSectionsModel::sectionOf(const QString& name) const {
    if (!detail_) {
        return {};
    }
    if (name == u"now" || name == u"files" || name == u"plans" || name == u"log") {
        return name;
    }
    // A project without a local folder has no repository section, so this name then falls through
    // to the empty answer.
    if (name == u"repo" && detail_->localPath) {
        return name;
    }
    return {};
}

// Reads `detail_` without a test, so it must be called with a project present, as `refresh` does.
QVariantMap ProjectInsightSectionsModel::nowOf() const {
    QVariantList chips;
    for (const ShellWorker& worker : detail_->workers) {
        // Inactive workers are passed over before the bound is checked, so they take no chip away
        // from an active worker further down the list.
        if (!worker.active) {
            continue;
        }
        if (chips.size() == shownWorkers) {
            break;
        }
        chips.append(QVariantMap{{u"id"_s, worker.id},
                                 {u"provider"_s, worker.provider.rawValue()},
                                 {u"title"_s, worker.title},
                                 {u"phase"_s, worker.phase}});
    }
    return {{u"active"_s, !chips.isEmpty()},
            {u"chips"_s, chips},
            {u"idleText"_s, projectstexts::nobodyWorking()},
            {u"askLabel"_s, projectstexts::askAboutProject()}};
}

QVariantMap ProjectInsightSectionsModel::filesOf() const {
    // Ten categories are cut to nine, which fill three rows. Four give a row of three and a row of
    // one with two fillers; none give no rows.
    const qsizetype taken = std::min(insight_.categories.size(), shownCategories);
    QVariantList rows;
    for (qsizetype start = 0; start < taken; start += cardsPerRow) {
        QVariantList cards;
        for (qsizetype index = start; index < std::min(start + cardsPerRow, taken); ++index) {
            const ProjectInsight::Category& category = insight_.categories.at(index);
            // The index runs across the rows, so the first card of the second row has 3, because
            // `openCategory` looks it up in the whole list.
            cards.append(QVariantMap{
                {u"index"_s, int(index)},
                {u"symbol"_s, category.symbol},
                {u"name"_s, category.name},
                {u"count"_s, QString::number(category.count)},
                {u"recent"_s, category.recent.isEmpty() ? QString() : shortPath(category.recent.first())},
                {u"tooltip"_s, cardTooltip(category)},
                {u"opens"_s, category.folder.has_value()},
            });
        }
        rows.append(QVariantMap{{u"cards"_s, cards}, {u"fillers"_s, int(cardsPerRow - cards.size())}});
    }
    // The trailing count comes from the insight's own total and is not a sum over the cards shown,
    // which may be cut.
    return {{u"title"_s, u"Files"_s},
            {u"symbol"_s, symbolName("square.grid.2x2")},
            {u"trailing"_s, projectstexts::filesCount(insight_.totalFiles)},
            {u"rows"_s, rows}};
}

QVariantMap ProjectInsightSectionsModel::plansOf(const QDateTime& moment) const {
    const QList<ProjectInsight::Plan>& plans = insight_.plans;
    // Counted over the whole list, not just the rows shown: with ten plans of which eight are
    // done, the trailing text is given 8 and 10 although seven rows appear.
    const auto done = std::count_if(plans.cbegin(), plans.cend(), [](const auto& plan) { return plan.done; });
    QVariantList rows;
    for (qsizetype index = 0; index < std::min(plans.size(), shownPlans); ++index) {
        const ProjectInsight::Plan& plan = plans.at(index);
        // Being done takes precedence, so a finished plan from a document shows the check mark and
        // not the document symbol.
        const QString symbol = plan.done                    ? symbolName("checkmark.circle.fill")
                               : plan.source == u"document" ? symbolName("doc.text")
                                                            : symbolName("circle");
        rows.append(QVariantMap{
            {u"index"_s, int(index)},
            {u"id"_s, plan.id()},
            {u"symbol"_s, symbol},
            {u"done"_s, plan.done},
            {u"title"_s, plan.title},
            {u"detail"_s, plan.detail},
            {u"date"_s, plan.date ? relativeMoment(*plan.date, moment, QLocale().name(), RelativeUnits::wide,
                                                   RelativePresentation::numeric)
                                  : QString()},
            {u"opens"_s, plan.path.has_value()},
        });
    }
    return {{u"title"_s, u"Plans"_s},
            {u"symbol"_s, symbolName("list.bullet.rectangle")},
            {u"trailing"_s, plans.isEmpty() ? QString() : projectstexts::plansDone(done, plans.size())},
            {u"empty"_s, plans.isEmpty()},
            {u"note"_s, projectstexts::noPlansYet()},
            {u"rows"_s, rows}};
}

QVariantMap ProjectInsightSectionsModel::logOf(const QDateTime& moment) const {
    const qsizetype shown = std::min(insight_.log.size(), shownEntries);
    QVariantList rows;
    for (qsizetype index = 0; index < shown; ++index) {
        const ProjectInsight::Entry& entry = insight_.log.at(index);
        // `line` is false on the last row shown, even when more entries follow in the log: with
        // twelve entries, rows 0 to 7 have it and row 8 does not.
        rows.append(QVariantMap{
            {u"id"_s, entry.id},
            {u"title"_s, entry.title},
            {u"meta"_s, projectstexts::logMeta(
                            entry.who, relativeMoment(entry.date, moment, QLocale().name(), RelativeUnits::wide))},
            {u"job"_s, entry.kind == u"job"},
            {u"line"_s, index < shown - 1},
        });
    }
    return {{u"title"_s, u"Development log"_s},
            {u"symbol"_s, symbolName("clock.arrow.circlepath")},
            {u"empty"_s, insight_.log.isEmpty()},
            {u"note"_s, projectstexts::nothingRecorded()},
            {u"rows"_s, rows}};
}

void ProjectInsightSectionsModel::refresh() {
    QVariantMap body;
    QVariantMap now;
    QVariantMap files;
    QVariantMap plans;
    QVariantMap log;
    QVariantMap repository;
    if (detail_) {
        // One moment serves both plans and log, so their relative dates are counted from the same
        // instant within a refresh.
        const QDateTime moment = moment_.value_or(platform::Clock::shared().now());
        // The repository needs both its block and a local folder, while the other sections depend
        // on their block alone. The maps below are filled whatever the blocks say.
        body = {{u"work"_s, blocks_.contains(ProjectBlock::work)},
                {u"files"_s, blocks_.contains(ProjectBlock::files)},
                {u"plans"_s, blocks_.contains(ProjectBlock::plans)},
                {u"log"_s, blocks_.contains(ProjectBlock::log)},
                {u"repository"_s, blocks_.contains(ProjectBlock::git) && detail_->localPath.has_value()}};
        now = nowOf();
        files = filesOf();
        plans = plansOf(moment);
        log = logOf(moment);
        repository = {{u"shown"_s, detail_->localPath.has_value()},
                      {u"title"_s, u"Repository"_s},
                      {u"symbol"_s, symbolName("arrow.triangle.branch")},
                      {u"trailing"_s, detail_->branch.value_or(QString())},
                      {u"folder"_s, detail_->localPath.value_or(QString())}};
    }
    // `section` also relies on this comparison: gaining or losing the project changes `body`, and
    // gaining or losing the local folder changes "shown" in `repository`.
    if (body == body_ && now == now_ && files == files_ && plans == plans_ && log == log_ &&
        repository == repository_) {
        return;
    }
    // All six maps are stored before the signal, so a reader it wakes does not see new sections
    // beside old ones.
    body_ = body;
    now_ = now;
    files_ = files;
    plans_ = plans;
    log_ = log;
    repository_ = repository;
    emit sectionsChanged();
}

void ProjectInsightSectionsModel::ask() {
    if (detail_) {
        actions_.ask(detail_->id);
    }
}

void ProjectInsightSectionsModel::openCategory(int index) {
    // The index comes from QML and is checked against the cards shown, so a negative one or one
    // past the cut is ignored, even if the list has a category there.
    if (!detail_ || index < 0 || index >= std::min(insight_.categories.size(), shownCategories)) {
        return;
    }
    const std::optional<QString>& folder = insight_.categories.at(index).folder;
    if (!folder) {
        return;
    }
    // Browsing inside the app is optional for a route; `reveal` takes the folder when it is not
    // offered.
    if (actions_.browseFiles) {
        (*actions_.browseFiles)(*folder);
    } else {
        actions_.reveal(*folder);
    }
}

void ProjectInsightSectionsModel::openPlan(int index) {
    if (!detail_ || index < 0 || index >= std::min(insight_.plans.size(), shownPlans)) {
        return;
    }
    // A plan without a path has nothing to preview, so a tap on it does nothing; its row says so
    // with "opens" false.
    if (const std::optional<QString>& path = insight_.plans.at(index).path) {
        actions_.quickLook(*path);
    }
}

bool ProjectInsightSectionsModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        refresh();
    }
    // The event is handed on and not swallowed, so other receivers still learn of the locale
    // change.
    return QObject::eventFilter(watched, event);
}
