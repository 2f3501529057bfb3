#pragma once

#include "HelvaneUI/projects/ProjectPageValue.h"
#include "HelvaneUI/shell/ProjectBlock.h"
#include "HelvaneUI/shell/ProjectDetail.h"
#include "HelvaneUI/shell/ProjectInsight.h"
#include "HelvaneUI/shell/ProjectsRouteActions.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The informational sections of one project's page: who works on it now,
// its files by category, its plans, its development log and its
// repository. It cuts the lists to their fixed lengths (three working
// chips, nine categories in rows of three with fillers, seven plans, nine
// log rows) and hands taps on to the route's actions. The page fills it
// with the blocks the user chose; a section placed in a canvas reads it
// from the page's context with every block. Dates are written when the
// sections are worked out, relative to the shared clock's now.
class ProjectInsightSectionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProjectPageValue page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap body READ body NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantMap now READ now NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantMap files READ files NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantMap plans READ plans NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantMap log READ log NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantMap repository READ repository NOTIFY sectionsChanged)
    Q_PROPERTY(QString blockName READ blockName WRITE setBlockName NOTIFY sectionsChanged)
    Q_PROPERTY(QString section READ section NOTIFY sectionsChanged)

public:
    explicit ProjectInsightSectionsModel(QObject* parent = nullptr);

    // The section block's way in: the context's project with all seven
    // blocks, or nothing at all while the context is absent.
    ProjectPageValue page() const { return page_; }
    void setPage(const ProjectPageValue& page);

    // The page's way in.
    void setProject(const ProjectDetail& detail, const ProjectInsight& insight, const QSet<ProjectBlock>& blocks,
                    const ProjectsRouteActions& actions);
    // The moment the dates are counted from; the shared clock's now unless
    // set.
    void setNow(const QDateTime& now);

    bool hasProject() const { return detail_.has_value(); }

    // Which sections the column shows: "work", "files", "plans", "log" and
    // "repository".
    QVariantMap body() const { return body_; }
    // "active", "chips" (each "id", "provider", "title", "phase"),
    // "idleText" and "askLabel".
    QVariantMap now() const { return now_; }
    // "title", "trailing" and "rows", each with its "cards" (each "index",
    // "symbol", "name", "count", "recent", "tooltip", "opens") and
    // "fillers".
    QVariantMap files() const { return files_; }
    // "title", "trailing", "empty", "note" and "rows" (each "index", "id",
    // "symbol", "done", "title", "detail", "date", "opens").
    QVariantMap plans() const { return plans_; }
    // "title", "empty", "note" and "rows" (each "id", "title", "meta",
    // "job", "line").
    QVariantMap log() const { return log_; }
    // "shown", "title", "trailing" and "folder".
    QVariantMap repository() const { return repository_; }

    // The section a block of that name shows, matched exactly: "now",
    // "files", "plans", "log", "repo" while the project has a folder here,
    // else none (empty).
    Q_INVOKABLE QString sectionOf(const QString& name) const;
    // The name of the section block the model draws, and its section.
    const QString& blockName() const { return blockName_; }
    void setBlockName(const QString& name);
    QString section() const { return sectionOf(blockName_); }

    Q_INVOKABLE void ask();
    Q_INVOKABLE void openCategory(int index);
    Q_INVOKABLE void openPlan(int index);

    // The path's last two parts joined by "/", empty parts dropped; a path
    // of one part stays whole.
    static QString shortPath(const QString& path);
    // The card's tooltip: the folder's last part in "Open … in Files", or
    // the category's name without a folder.
    static QString cardTooltip(const ProjectInsight::Category& category);

signals:
    void pageChanged();
    void sectionsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    QVariantMap nowOf() const;
    QVariantMap filesOf() const;
    QVariantMap plansOf(const QDateTime& moment) const;
    QVariantMap logOf(const QDateTime& moment) const;

    ProjectPageValue page_;
    std::optional<ProjectDetail> detail_;
    ProjectInsight insight_;
    QSet<ProjectBlock> blocks_;
    ProjectsRouteActions actions_;
    std::optional<QDateTime> moment_;
    QString blockName_;

    QVariantMap body_;
    QVariantMap now_;
    QVariantMap files_;
    QVariantMap plans_;
    QVariantMap log_;
    QVariantMap repository_;
};
