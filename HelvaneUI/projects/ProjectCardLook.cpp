/*
 * Turns a project into the values its card draws, and does the arithmetic for laying cards out.
 * `of` settles the status and the featured worker once, and `toMap` flattens that result into
 * keys. The layout functions hold no state: `columns` gives a count over which `cardWidth` shares
 * out the same width, while `stillRows` works from the number of projects alone.
 */
#include "HelvaneUI/projects/ProjectCardLook.h"

#include "HelvaneUI/projects/ProjectAvatarModel.h"
#include "HelvaneUI/projects/ProjectsTexts.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double cardMinimumWidth = 220;
constexpr double cardGap = 10;
constexpr int cardsToAStillRow = 3;

}  // namespace

ProjectCardLook ProjectCardLook::of(const ShellProject& project) {
    ProjectCardLook look;
    look.id = project.id;
    look.name = project.name;
    look.icon = project.icon;
    const qsizetype active = project.activeCount();
    const qsizetype workers = project.workers.size();
    if (active >= 1) {
        look.status = Status::working;
        look.statusText = projectstexts::workingNow(active);
    } else if (workers > 0) {
        look.status = Status::recent;
        look.statusText = projectstexts::recent(workers);
    } else {
        look.statusText = projectstexts::noAgentsYet();
    }
    if (workers > 0) {
        const auto first = std::find_if(project.workers.cbegin(), project.workers.cend(),
                                        [](const ShellWorker& worker) { return worker.active; });
        look.featured = first != project.workers.cend() ? *first : project.workers.first();
        look.featuredLine = look.featured->owner + u" · "_s + look.featured->phase;
    }
    if (workers >= 2) {
        look.more = projectstexts::moreWorkers(workers - 1);
    }
    return look;
}

QVariantMap ProjectCardLook::toMap() const {
    QVariantMap card{{u"id"_s, id},
                     {u"name"_s, name},
                     {u"tint"_s, ProjectAvatarModel::tintOf(id)},
                     {u"icon"_s, ProjectAvatarModel::iconValue(icon)},
                     {u"working"_s, status == Status::working},
                     {u"statusText"_s, statusText},
                     {u"hasWorker"_s, featured.has_value()},
                     {u"more"_s, more}};
    // These keys are absent without a featured worker, so `hasWorker` has to be looked at first.
    if (featured) {
        card.insert(u"workerProvider"_s, featured->provider.rawValue());
        card.insert(u"workerTitle"_s, featured->title);
        card.insert(u"workerLine"_s, featuredLine);
        card.insert(u"workerActive"_s, featured->active);
    }
    return card;
}

double ProjectCardLook::cardWidth(double width, int columns) {
    // At width 470 with 2 columns, one gap leaves 460, so each card gets 230. The bounds prevent a
    // division by zero columns and a negative width.
    return std::max(0.0, (width - cardGap * (columns - 1)) / std::max(columns, 1));
}

int ProjectCardLook::columns(double width) {
    // The negated test also catches NaN, which must not reach the cast to int.
    if (!(width > 0)) {
        return 1;
    }
    // n cards have n - 1 gaps, hence the one gap added: 450 gives 460 / 230 = 2 columns, 449 gives
    // 1.
    return std::max(1, int(std::floor((width + cardGap) / (cardMinimumWidth + cardGap))));
}

QList<ProjectCardLook::StillRow> ProjectCardLook::stillRows(qsizetype count) {
    QList<StillRow> rows;
    // Four projects give the rows 0, 1, 2 and 3, the second with two fillers; none give no rows.
    for (qsizetype start = 0; start < count; start += cardsToAStillRow) {
        StillRow row;
        for (qsizetype index = start; index < std::min<qsizetype>(start + cardsToAStillRow, count); ++index) {
            row.cards.append(int(index));
        }
        row.fillers = cardsToAStillRow - int(row.cards.size());
        rows.append(row);
    }
    return rows;
}
