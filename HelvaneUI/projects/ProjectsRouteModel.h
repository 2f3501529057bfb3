#pragma once

#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/projects/ProjectPageModel.h"
#include "HelvaneUI/shell/ImportPhase.h"
#include "HelvaneUI/shell/ProjectBlock.h"
#include "HelvaneUI/shell/ProjectDetail.h"
#include "HelvaneUI/shell/ProjectsRouteActions.h"
#include "HelvaneUI/shell/ShellData.h"
#include "HelvaneUI/shell/ShellProject.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The Projects page of the notch shell: the open project's page, a step of
// the import-in-place flow, or the list of the user's projects. Its creator
// hands it the projects, the import phase, the open project's detail and
// the actions; the model keeps the page's own state (the ticks of the two
// import steps and the join row) and works out every text, condition and
// row the pages draw. Everything the user does leaves through the actions,
// on the GUI thread. Past work's dates follow the user's locale: the texts
// are worked out again when the application hears it changed.
class ProjectsRouteModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString pageKey READ pageKey NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap status READ status NOTIFY pageChanged)
    Q_PROPERTY(ProjectPageModel* projectPage READ projectPage CONSTANT)
    Q_PROPERTY(QVariantMap list READ list NOTIFY listChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(QVariantList stillRows READ stillRows NOTIFY cardsChanged)
    Q_PROPERTY(QVariantMap review READ review NOTIFY reviewChanged)
    Q_PROPERTY(QVariantMap context READ context NOTIFY contextChanged)
    Q_PROPERTY(QString joinCode READ joinCode WRITE setJoinCode NOTIFY joinCodeChanged)

public:
    enum class Page {
        Project,
        Scanning,
        Review,
        Context,
        Importing,
        List
    };
    Q_ENUM(Page)

    explicit ProjectsRouteModel(QObject* parent = nullptr);
    ~ProjectsRouteModel() override;

    // The inputs, each of which the creator may change at any time.
    void setProjects(QList<ShellProject> projects);
    void setPhase(ImportPhase phase);
    void setDetail(std::optional<ProjectDetail> detail);
    void setActions(ProjectsRouteActions actions);
    // The shell's data, which the open project's own canvas draws over.
    void setShellData(std::optional<ShellData> data);
    // The open project's shown blocks as the shell keeps them (its default
    // blocks until told), and where a changed set is written back.
    void setBlocks(QSet<ProjectBlock> blocks);
    void setBlocksWriter(ProjectPageModel::BlocksWriter write);
    // What the project page's repository and canvas read their data through.
    void setCanvasContext(CanvasContext context);

    const QList<ShellProject>& projects() const { return projects_; }
    const ImportPhase& phase() const { return phase_; }
    const std::optional<ProjectDetail>& detail() const { return detail_; }

    // The page's own state.
    const QSet<QString>& selection() const { return selection_; }
    const QSet<QString>& learn() const { return learn_; }
    bool joining() const { return joining_; }
    const QString& joinCode() const { return joinCode_; }
    void setJoinCode(const QString& code);
    bool joinPending() const { return joinPending_; }
    const std::optional<QString>& joinNotice() const { return joinNotice_; }
    bool joinFailed() const { return joinFailed_; }

    // The open project's page whatever the phase; else the phase's page.
    static Page pageOf(const ImportPhase& phase, bool projectOpen);
    Page page() const { return pageOf(phase_, detail_.has_value()); }
    // The identity of what the page shows: the open project's id, so a
    // page opened for another project starts afresh.
    QString pageKey() const;
    // The busy page's "title" and "detail".
    QVariantMap status() const;
    // The open project's page.
    ProjectPageModel* projectPage() const { return projectPage_; }
    QVariantMap list() const { return list_; }
    QVariantList cards() const { return cards_; }
    // Each row's "cards" (the cards' maps) and "fillers".
    QVariantList stillRows() const { return stillRows_; }
    QVariantMap review() const { return review_; }
    QVariantMap context() const { return context_; }

    // The controls.
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void toggleJoin();
    Q_INVOKABLE void acceptInvite();
    Q_INVOKABLE void openProject(const QString& id);
    Q_INVOKABLE void editIcon(const QString& id);
    Q_INVOKABLE void dropIcon(const QString& id, const QUrl& file);
    Q_INVOKABLE void toggleSelection(const QString& path);
    Q_INVOKABLE void toggleLearn(const QString& path);
    Q_INVOKABLE void continueToContext();
    Q_INVOKABLE void importNow();
    // "Cancel" on the import steps and the back arrow of the project page.
    Q_INVOKABLE void back();
    // The live grid's columns at a width.
    Q_INVOKABLE static int columns(double width);
    // The width of each card in that many columns.
    Q_INVOKABLE static double cardWidth(double width, int columns);

signals:
    void pageChanged();
    void listChanged();
    void cardsChanged();
    void reviewChanged();
    void contextChanged();
    void joinCodeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The choices each new phase starts with.
    void applyDefaults(const ImportPhase& before);
    QCoro::Task<> join(QString code);
    // Ticks or unticks the row of that path where the row takes ticks.
    void toggle(QSet<QString>& ticks, const QList<ImportCandidate>& candidates, const QString& path,
                const std::function<bool(const ImportCandidate&)>& takesTicks);
    void refresh();
    QVariantMap listOf() const;
    QVariantMap reviewOf() const;
    QVariantMap contextOf() const;

    ProjectPageModel* projectPage_ = nullptr;
    QList<ShellProject> projects_;
    ImportPhase phase_;
    std::optional<ProjectDetail> detail_;
    ProjectsRouteActions actions_;

    QSet<QString> selection_;
    QSet<QString> learn_;
    bool joining_ = false;
    QString joinCode_;
    bool joinPending_ = false;
    std::optional<QString> joinNotice_;
    bool joinFailed_ = false;

    Page page_ = Page::List;
    QString pageKey_;
    QVariantMap list_;
    QVariantList cards_;
    QVariantList stillRows_;
    QVariantMap review_;
    QVariantMap context_;
};
