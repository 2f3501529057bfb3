#pragma once

#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class PresentationStore;

// The workspace home over a snapshot's load state: the date line and where
// the data comes from, the AI's activity and live counts, three counters,
// the first projects with their providers, how many were left out, the
// ready items, and the composer pinned under them (the phone surface in
// its pill look, without the scope pill). A click on a project row is the
// one thing reported, once per click; the page changes no data.
class HomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap viewState READ viewState NOTIFY shownChanged)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY shownChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY shownChanged)
    Q_PROPERTY(QString activity READ activity NOTIFY shownChanged)
    Q_PROPERTY(int working READ working NOTIFY shownChanged)
    Q_PROPERTY(int ready READ ready NOTIFY shownChanged)
    Q_PROPERTY(int needsYou READ needsYou NOTIFY shownChanged)
    // [value, label] of the three counters.
    Q_PROPERTY(QVariantList strip READ strip NOTIFY shownChanged)
    Q_PROPERTY(QString projectsTrailing READ projectsTrailing NOTIFY shownChanged)
    // `homelook::projectEntry` of each shown project.
    Q_PROPERTY(QVariantList projects READ projects NOTIFY shownChanged)
    Q_PROPERTY(QString moreLine READ moreLine NOTIFY shownChanged)
    // `homelook::readyEntry` of each ready item.
    Q_PROPERTY(QVariantList readyRows READ readyRows NOTIFY shownChanged)
    Q_PROPERTY(ComposerModel* composer READ composer CONSTANT)
    // The page's own texts: title, projects, ready, needsYou.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    using Snapshot = ViewState<WorkspaceSnapshot>;
    using OpenProject = std::function<void(const ProjectRow&)>;

    static constexpr int defaultMaxProjects = 8;

    explicit HomeModel(QObject* parent = nullptr);

    void setState(const Snapshot& state);
    // The store must outlive the model, or be replaced first.
    void setStore(PresentationStore* store);
    void setDateLine(const QString& dateLine);
    // A limit below zero lists no project, as zero does.
    void setMaxProjects(int maxProjects);
    void setOnOpenProject(OpenProject open) { onOpenProject_ = std::move(open); }

    QString dateLine() const { return dateLine_; }
    QVariantMap viewState() const { return viewState_; }
    bool hasSnapshot() const { return snapshot_.has_value(); }
    QString provenance() const;
    QString activity() const;
    int working() const { return int(counters_.working); }
    int ready() const { return int(counters_.ready); }
    int needsYou() const { return int(counters_.needsYou); }
    QVariantList strip() const;
    QString projectsTrailing() const;
    QVariantList projects() const;
    QString moreLine() const;
    ComposerModel* composer() { return &composer_; }
    static QVariantMap texts();
    // The page's colours on the window's palette: ambient (the dark
    // backdrop, on the dark palette), background, divider, trailOutline.
    Q_INVOKABLE static QVariantMap look(const Palette& palette);

    QVariantList readyRows() const;
    Q_INVOKABLE static QColor readyTint(bool needsYou, const Palette& palette);
    // The click on the shown project of that id.
    Q_INVOKABLE void openProject(const QString& id) const;

signals:
    void shownChanged();

private:
    std::optional<WorkspaceSnapshot> snapshot_;
    ProjectProjection::Counters counters_;
    QVariantMap viewState_;
    QString dateLine_;
    int maxProjects_ = defaultMaxProjects;
    OpenProject onOpenProject_;
    ComposerModel composer_;
};
