#pragma once

#include "HelvaneUI/activity/AgentNetworkModel.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/CanvasShellData.h"
#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "HelvaneUI/conversation/MastersConversationModel.h"
#include "HelvaneUI/projects/ProjectInsightSectionsModel.h"
#include "HelvaneUI/projects/ProjectInviteControlModel.h"
#include "HelvaneUI/projects/ProjectNotesModel.h"
#include "HelvaneUI/projects/ProjectPageValue.h"
#include "HelvaneUI/projects/SharingSettingsModel.h"
#include "HelvaneUI/shell/ProjectBlock.h"
#include "HelvaneUI/shell/ProjectDetail.h"
#include "HelvaneUI/shell/ProjectsRouteActions.h"
#include "HelvaneUI/shell/ShellData.h"
#include "HelvaneUI/shell/ShellProject.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// One project's page on the Projects page: the header with its picture,
// folder button and customise button, the row that links a folder, the
// invite control, the chips that choose the standard blocks, and a body
// that is the project's own canvas, its standard page, a note while the
// project is read, or a reduced page. It works out every text, condition
// and row of the page and its standard blocks, keeps the parts that have
// state of their own (the sections, the invite control, the notes, the
// sharing settings, the network and the thread between the AIs), and made
// anew for another project, and hands every action to the route's
// actions. Whether the customise row is open and the last folder error
// belong to the Projects page, so they outlast the project shown.
class ProjectPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap header READ header NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap folderLink READ folderLink NOTIFY pageChanged)
    Q_PROPERTY(bool hasInvite READ hasInvite NOTIFY pageChanged)
    Q_PROPERTY(bool customizing READ customizing NOTIFY pageChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY pageChanged)
    Q_PROPERTY(QString personalNote READ personalNote CONSTANT)
    Q_PROPERTY(Body body READ body NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap people READ people NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap shows READ shows NOTIFY pageChanged)
    Q_PROPERTY(QStringList standardBlocks READ standardBlocks NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap blockLooks READ blockLooks NOTIFY pageChanged)
    Q_PROPERTY(CanvasViewValue customPage READ customPage NOTIFY pageChanged)
    Q_PROPERTY(CanvasShellData shellData READ shellData NOTIFY pageChanged)
    Q_PROPERTY(ProjectPageValue pageContext READ pageContext NOTIFY contextChanged)
    Q_PROPERTY(CanvasContext canvasContext READ canvasContext NOTIFY pageChanged)
    Q_PROPERTY(ProjectInsightSectionsModel* sections READ sections NOTIFY partsChanged)
    Q_PROPERTY(ProjectInviteControlModel* invite READ invite NOTIFY partsChanged)
    Q_PROPERTY(ProjectNotesModel* notes READ notes NOTIFY partsChanged)
    Q_PROPERTY(SharingSettingsModel* sharing READ sharing NOTIFY partsChanged)
    Q_PROPERTY(AgentNetworkModel* network READ network NOTIFY partsChanged)
    Q_PROPERTY(MastersConversationModel* thread READ thread NOTIFY partsChanged)

public:
    // What the page's body is.
    enum class Body {
        // The project's own canvas.
        Custom,
        // The sections of its insight with its people and cards.
        Standard,
        // A note while its folder is read.
        Reading,
        // People and cards without an insight or a folder.
        Reduced
    };
    Q_ENUM(Body)

    using BlocksWriter = std::function<void(const QSet<ProjectBlock>& blocks)>;
    // The files the files block shows as tiles.
    static constexpr qsizetype shownFiles = 14;

    explicit ProjectPageModel(QObject* parent = nullptr);
    ~ProjectPageModel() override;

    void setDetail(std::optional<ProjectDetail> detail);
    void setProjects(QList<ShellProject> projects);
    void setActions(ProjectsRouteActions actions);
    void setShellData(std::optional<ShellData> data);
    // The blocks shown, as the host keeps them for the project; a chip
    // writes the changed set back through `write`.
    void setBlocks(QSet<ProjectBlock> blocks);
    void setBlocksWriter(BlocksWriter write) { writeBlocks_ = std::move(write); }
    // What the repository section and the canvas read their data through.
    void setCanvasContext(CanvasContext context);

    const std::optional<ProjectDetail>& detail() const { return detail_; }
    const QSet<ProjectBlock>& blocks() const { return blocks_; }
    bool customizing() const { return customizing_; }
    const std::optional<QString>& folderIssue() const { return folderIssue_; }

    // The body a detail shows with or without the shell's data.
    static Body bodyOf(const ProjectDetail& detail, bool hasShellData);
    // Whether the row that links a folder shows.
    static bool linksFolder(const ProjectDetail& detail, const ProjectsRouteActions& actions);
    // The standard blocks the body draws beside the sections: on the
    // standard page "connections" and "results" when chosen; on the reduced
    // page every chosen block but "plans" and "log"; in block order.
    static QList<ProjectBlock> cardBlocks(Body body, const QSet<ProjectBlock>& blocks);

    // "projectId", "name", "badge", "role", "icon", "editable",
    // "takesDrops", "folderLabel" (empty without a folder) and
    // "customizeLabel".
    QVariantMap header() const { return header_; }
    // "shown", "sentence", "button" and "issue" (empty without one).
    QVariantMap folderLink() const { return folderLink_; }
    bool hasInvite() const { return hasInvite_; }
    // Each block's "name", "title", "chosen" and "symbol" (the menus'
    // checkmark while chosen, else a plus), in block order.
    QVariantList chips() const { return chips_; }
    static QString personalNote();
    Body body() const { return body_; }
    // "customNote" and "reading".
    QVariantMap texts() const { return texts_; }
    // "shown", "heading", "form" ("rows", "unavailable" or "loading"),
    // "rows" (each "id", "name", "role"), "unavailable" and "loading".
    QVariantMap people() const { return people_; }
    // Whether the body shows the "network", the "thread", the "notes", the
    // "sharing" settings and the "readingFiles" label.
    QVariantMap shows() const { return shows_; }
    // The raw names of the standard blocks the body draws, in order.
    QStringList standardBlocks() const { return standardBlocks_; }
    // Each block's look by its raw name (see `blockLook`).
    QVariantMap blockLooks() const { return blockLooks_; }
    // A standard block's look: its "title"; for "work" "empty", "note",
    // "askLabel" and "rows" (each "id", "provider", "running", "title",
    // "phase"); for "files" "form" ("reading", "tiles" or "note"), "note"
    // and "tiles" (each "index", "path", "name"); for "git" "line",
    // "checking" and "statusLabel" (empty without the button); for
    // "connections" "empty", "note" and "rows" (each "name", "detail",
    // "ok"); for "results" its "note".
    static QVariantMap blockLook(ProjectBlock block, const ProjectDetail& detail, const ProjectsRouteActions& actions);

    CanvasViewValue customPage() const { return customPage_; }
    CanvasShellData shellData() const { return shellDataValue_; }
    ProjectPageValue pageContext() const { return pageContext_; }
    CanvasContext canvasContext() const { return canvasContext_; }

    ProjectInsightSectionsModel* sections() const;
    ProjectInviteControlModel* invite() const;
    ProjectNotesModel* notes() const;
    SharingSettingsModel* sharing() const;
    AgentNetworkModel* network() const;
    MastersConversationModel* thread() const;

    Q_INVOKABLE void back();
    Q_INVOKABLE void editIcon();
    Q_INVOKABLE void dropIcon(const QUrl& file);
    // "Browse files" or "Reveal".
    Q_INVOKABLE void openFolder();
    Q_INVOKABLE void toggleCustomizing();
    Q_INVOKABLE void toggleBlock(const QString& name);
    Q_INVOKABLE void linkFolder();
    Q_INVOKABLE void ask();
    // A tile of the files block: a folder is revealed, a file previewed.
    Q_INVOKABLE void openFile(int index);
    Q_INVOKABLE void inspectRepository();

signals:
    void pageChanged();
    void contextChanged();
    void partsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts;

    void makeParts();
    void feedParts();
    void refresh();

    std::optional<ProjectDetail> detail_;
    QList<ShellProject> projects_;
    ProjectsRouteActions actions_;
    std::optional<ShellData> shellData_;
    QSet<ProjectBlock> blocks_;
    BlocksWriter writeBlocks_;
    bool customizing_ = false;
    std::optional<QString> folderIssue_;
    std::unique_ptr<Parts> parts_;
    QString partsFor_;

    QVariantMap header_;
    QVariantMap folderLink_;
    bool hasInvite_ = false;
    QVariantList chips_;
    Body body_ = Body::Reduced;
    QVariantMap texts_;
    QVariantMap people_;
    QVariantMap shows_;
    QStringList standardBlocks_;
    QVariantMap blockLooks_;
    CanvasViewValue customPage_;
    CanvasShellData shellDataValue_;
    ProjectPageValue pageContext_;
    CanvasContext canvasContext_;
};
