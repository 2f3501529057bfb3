/*
 * Holds the workspace home's state and serves it to QML. `setState` splits a load state into the
 * snapshot, its counters, the state's QML form and the composer's projects, and `shownChanged`
 * then makes the bindings read again. Rows and lines are built through `homelook` on each read, so
 * a new limit needs no stored list to be updated. A click comes back through `openProject`, which
 * hands the row to the callback.
 */
#include "HelvaneUI/activity/HomeModel.h"

#include "HelvaneUI/activity/HomeLook.h"
#include "HelvaneUI/foundation/AssistantActivity.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/ProvenanceName.h"
#include "HelvaneUI/foundation/ViewStateVariant.h"

#include <algorithm>

HomeModel::HomeModel(QObject* parent) : QObject(parent) {
    composer_.setSurface(Surface::phone);
    composer_.setStyle(ComposerModel::Style::pill);
    composer_.setShowScope(false);
    composer_.setFocusRequested(false);
    composer_.setSendAvailable(true);
    // Until the first `setState` the page is loading, with no snapshot and default counters.
    viewState_ = viewstatevariant::toVariant(Snapshot::loading());
}

void HomeModel::setState(const Snapshot& state) {
    snapshot_ = state.value();
    // A state without a value also resets the counters and the composer's projects, so nothing of
    // an earlier snapshot stays on the page.
    counters_ = snapshot_ ? snapshot_->counters() : ProjectProjection::Counters();
    viewState_ = viewstatevariant::toVariant(state);
    composer_.setProjects(snapshot_ ? snapshot_->projects : QList<ProjectRow>());
    // The changing properties share this one signal, so it goes out after all the fields are in
    // place. It is sent even if the new state equals the last.
    emit shownChanged();
}

void HomeModel::setStore(PresentationStore* store) {
    composer_.setStore(store);
}

void HomeModel::setDateLine(const QString& dateLine) {
    if (dateLine_ != dateLine) {
        dateLine_ = dateLine;
        emit shownChanged();
    }
}

void HomeModel::setMaxProjects(int maxProjects) {
    const int limit = std::max(0, maxProjects);
    // Compared after the clamp, so going from 0 to -3 sends no signal.
    if (maxProjects_ != limit) {
        maxProjects_ = limit;
        emit shownChanged();
    }
}

QString HomeModel::provenance() const {
    return snapshot_ ? provenanceName(snapshot_->provenance) : QString();
}

QString HomeModel::activity() const {
    return assistantactivity::rawValue(assistantactivity::from(working(), needsYou()));
}

QVariantList HomeModel::strip() const {
    return homelook::strip(counters_);
}

QString HomeModel::projectsTrailing() const {
    return snapshot_ ? homelook::projectsTrailing(*snapshot_, maxProjects_) : QString();
}

QVariantList HomeModel::projects() const {
    QVariantList entries;
    if (snapshot_) {
        for (const ProjectRow& project : homelook::shownProjects(*snapshot_, maxProjects_)) {
            entries << homelook::projectEntry(project);
        }
    }
    return entries;
}

QString HomeModel::moreLine() const {
    return snapshot_ ? homelook::moreLine(*snapshot_, maxProjects_) : QString();
}

QVariantMap HomeModel::texts() {
    return {{QStringLiteral("title"), QStringLiteral("Home")},
            {QStringLiteral("projects"), QStringLiteral("Projects")},
            {QStringLiteral("ready"), QStringLiteral("Ready for you")},
            {QStringLiteral("needsYou"), QStringLiteral("Needs you")}};
}

QVariantMap HomeModel::look(const Palette& palette) {
    // Just a palette equal to `Palette::dark()` gets the backdrop; having dark colours is not
    // enough.
    return {{QStringLiteral("ambient"), palette == Palette::dark()},
            {QStringLiteral("background"), palette.background},
            {QStringLiteral("divider"), hexColor(0xFFFFFF, 0.06)},
            {QStringLiteral("trailOutline"), hexColor(0x000000, 1)}};
}

QVariantList HomeModel::readyRows() const {
    QVariantList rows;
    if (snapshot_) {
        for (const ReadyItem& item : snapshot_->ready) {
            rows << homelook::readyEntry(item);
        }
    }
    return rows;
}

QColor HomeModel::readyTint(bool needsYou, const Palette& palette) {
    return homelook::readyTint(needsYou, palette.warning);
}

void HomeModel::openProject(const QString& id) const {
    if (!snapshot_ || !onOpenProject_) {
        return;
    }
    // An id past the limit, or one no longer in the snapshot, does nothing. The loop holds its own
    // list of rows, so the row passed on stays valid even if the callback sets a new state.
    for (const ProjectRow& project : homelook::shownProjects(*snapshot_, maxProjects_)) {
        if (project.id == id) {
            onOpenProject_(project);
            return;
        }
    }
}
