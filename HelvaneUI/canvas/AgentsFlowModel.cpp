/*
 * Turns the projects into columns for QML and chooses how to lay them out. setProjects() rebuilds
 * columns_ and widths_ together, so an index means the same project in both; arrange() then weighs
 * those widths against the offered width. A change of width only repeats that last step and
 * measures no text again. rows() is worked out from the arrangement and the column count at each
 * read.
 */
#include "AgentsFlowModel.h"

#include "HelvaneUI/canvas/AgentsFlowLooks.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>

namespace {

// Room for a rounding step of the measured widths.
constexpr double agentsFitSlack = 0.001;

// Adds the widths from `from` up to but not including `to`, with a gap before each one but the
// first: three columns of 148 make 3 × 148 + 2 × 14 = 472. An empty range gives 0.
double agentsRowWidth(const QList<double>& widths, qsizetype from, qsizetype to) {
    double total = 0;
    for (qsizetype at = from; at < to; ++at) {
        total += widths[at] + (at > from ? AgentsFlowLooks::spacing : 0);
    }
    return total;
}

}  // namespace

AgentsFlowModel::AgentsFlowModel(QObject* parent) : QObject(parent) {}

void AgentsFlowModel::setProjects(const AgentsFlowProjects& projects) {
    // Equal projects end here, so handing over the same content again neither measures nor
    // signals.
    if (projects == projects_) {
        return;
    }
    projects_ = projects;
    columns_.clear();
    widths_.clear();
    const QList<ShellProject>& all = projects_.projects();
    // Projects past the eighth get no column and no width, so they have no say in the arrangement.
    for (qsizetype at = 0; at < std::min<qsizetype>(all.size(), AgentsFlowLooks::mostProjects); ++at) {
        const ShellProject& project = all[at];
        QVariantList workers;
        for (qsizetype worker = 0; worker < std::min<qsizetype>(project.workers.size(), AgentsFlowLooks::mostWorkers);
             ++worker) {
            const ShellWorker& one = project.workers[worker];
            workers.append(QVariantMap{{QStringLiteral("title"), one.title},
                                       {QStringLiteral("line"), one.owner + QStringLiteral(" \u00B7 ") + one.phase},
                                       {QStringLiteral("provider"), one.provider.rawValue()},
                                       {QStringLiteral("active"), one.active}});
        }
        // Measured once and put in both lists, so the width QML reads is the one the arrangement
        // was chosen by.
        const double width = idealWidth(project);
        widths_.append(width);
        columns_.append(QVariantMap{{QStringLiteral("id"), project.id},
                                    {QStringLiteral("name"), project.name},
                                    {QStringLiteral("idle"), project.workers.isEmpty()},
                                    {QStringLiteral("live"), project.activeCount() >= 1},
                                    {QStringLiteral("width"), width},
                                    {QStringLiteral("workers"), workers}});
    }
    emit projectsChanged();
    arrange();
    // The rows name positions of the new columns even when the arrangement
    // stays.
    emit arrangementChanged();
}

void AgentsFlowModel::setOfferedWidth(double width) {
    if (width == offeredWidth_) {
        return;
    }
    offeredWidth_ = width;
    emit offeredWidthChanged();
    // Kept to signal only a real switch; most likely many widths pass by during a resize without
    // changing the arrangement, and `rows` need not be rebuilt for them.
    const Arrangement before = arrangement_;
    arrange();
    if (arrangement_ != before) {
        emit arrangementChanged();
    }
}

void AgentsFlowModel::arrange() {
    arrangement_ = arrangementFor(widths_, offeredWidth_);
}

QVariantList AgentsFlowModel::rows() const {
    QVariantList rows;
    for (const QList<int>& row : rowsOf(arrangement_, int(columns_.size()))) {
        QVariantList positions;
        for (int position : row) {
            positions.append(position);
        }
        rows.append(QVariant(positions));
    }
    return rows;
}

double AgentsFlowModel::idealWidth(const ShellProject& project) {
    // The pill: the picture, the name on one line and the live dot, 6
    // apart, padded 12 on each side.
    double pill = 2 * AgentsFlowLooks::pillPadding + AgentsFlowLooks::markSize + AgentsFlowLooks::pillSpacing +
                  QFontMetricsF(AgentsFlowLooks::nameFont()).horizontalAdvance(project.name);
    if (project.activeCount() >= 1) {
        pill += AgentsFlowLooks::pillSpacing + AgentsFlowLooks::liveDotSize;
    }
    // A project without workers has the idle text above its pill in place of cards, so it can be
    // narrower than a card.
    const double above = project.workers.isEmpty()
                             ? QFontMetricsF(AgentsFlowLooks::idleFont()).horizontalAdvance(AgentsFlowLooks::idleText())
                             : AgentsFlowLooks::cardWidth;
    return std::max(pill, above);
}

// Tries the widest layout first. With three columns of 148 and 400 offered, the row needs 472 and
// fails, the pairs need 310 and fit. With no columns the row needs 0, so an offered width of 0
// still gives Row.
AgentsFlowModel::Arrangement AgentsFlowModel::arrangementFor(const QList<double>& widths, double offered) {
    const qsizetype count = widths.size();
    if (agentsRowWidth(widths, 0, count) <= offered + agentsFitSlack) {
        return Arrangement::Row;
    }
    double pairs = 0;
    for (qsizetype start = 0; start < count; start += 2) {
        // The widest pair decides, as the pairs stand under one another; with an odd count the
        // last column is measured alone.
        pairs = std::max(pairs, agentsRowWidth(widths, start, std::min(start + 2, count)));
    }
    if (pairs <= offered + agentsFitSlack) {
        return Arrangement::Pairs;
    }
    return Arrangement::Column;
}

QList<QList<int>> AgentsFlowModel::rowsOf(Arrangement arrangement, int count) {
    // The 1 under std::max keeps the step above zero when there are no columns.
    const int perRow = arrangement == Arrangement::Row ? std::max(1, count) : arrangement == Arrangement::Pairs ? 2 : 1;
    QList<QList<int>> rows;
    for (int start = 0; start < count; start += perRow) {
        // The last row takes what is left: five columns in pairs give 0 1, 2 3 and 4.
        QList<int> row(std::min(perRow, count - start));
        std::iota(row.begin(), row.end(), start);
        rows.append(row);
    }
    return rows;
}
