#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneUI/shell/ActivityDesksChoice.h"
#include "HelvaneUI/shell/ShellData.h"
#include "HelvaneUI/shell/ShellHost.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PresentationStore;

// The Activity page: who works right now, as a thread tree of the user's AI
// (while it answers a turn or runs jobs), its jobs, and each project with
// its first six workers, beside the NOW list and the transfers; or, by the
// shared list/desks choice, the project desks. Rows follow the host's order
// and are worked out again whenever the conversation, the shell data or the
// host's record changes. While the page is live and a turn is in flight,
// the assistant's counter moves on the shell's shared second tick. GUI
// thread only.
class ActivityRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellHost* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(ActivityDesksChoice* desks READ desks WRITE setDesks NOTIFY desksChanged)
    // Set by the view while it is drawn live; a still picture counts once.
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    // {id, depth, kind ("assistant", "job", "project", "worker"), …} per
    // row: the assistant's `working`, `scope`, `status`; a job's `provider`,
    // `running`, `title`, `detail`; a project's `projectId`, `name`, `icon`,
    // `count`; a worker's `provider`, `running`, `title`, `owner`, `phase`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The assistant's counter, "m:ss" or "h:mm:ss"; empty with no turn.
    Q_PROPERTY(QString elapsed READ elapsed NOTIFY elapsedChanged)
    Q_PROPERTY(bool showsTree READ showsTree NOTIFY rowsChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY rowsChanged)
    Q_PROPERTY(bool showsNow READ showsNow NOTIFY rowsChanged)
    Q_PROPERTY(bool showsTransfers READ showsTransfers NOTIFY rowsChanged)
    // The desks' assistant: its status (null with no turn), whether it
    // works, and whether the runner is reachable.
    Q_PROPERTY(QVariant desksStatus READ desksStatus NOTIFY rowsChanged)
    Q_PROPERTY(bool desksActive READ desksActive NOTIFY rowsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY rowsChanged)
    // Fixed texts: switchTitle, list, desks, you.
    Q_PROPERTY(QVariant texts READ textsValue CONSTANT)

public:
    // The most workers a project lists.
    static constexpr qsizetype mostWorkers = 6;

    struct Turn {
        std::optional<ConversationMessage> inFlight;
        std::optional<QString> liveStatus;
        std::optional<ConversationMessage> latestReply;
    };

    struct Row {
        enum class Kind {
            assistant,
            job,
            project,
            worker
        };
        Kind kind = Kind::assistant;
        QString id;
        int depth = 0;
        // The assistant's.
        bool working = false;
        QString scope;
        QString status;
        // A job's and a worker's, with the project it works in.
        ShellWorker worker;
        ShellProject project;
        // A job's detail line; a project's count.
        QString detail;
        bool operator==(const Row&) const = default;
    };

    static bool isJob(const ShellWorker& worker);
    // The list's rows in display order.
    static QList<Row> rowsOf(const Turn& turn, const QList<ShellProject>& projects);
    // A worker row's id: a kind mark and the project id with its length
    // before the worker id, so that no two project and worker pairs meet.
    static QString workerRowId(const QString& projectId, const QString& workerId);
    static QString statusLine(const Turn& turn);
    // "· <project>", "· all projects", or empty with no turn.
    static QString scopeText(const Turn& turn);
    // "Idle", or "<n> active".
    static QString countText(qsizetype active);
    // "4:05", "1:02:03": whole seconds, none below 0.
    static QString elapsedText(qint64 seconds);
    // Whether choosing a NOW item opens the Home page.
    static bool nowOpensHome(const QString& id);
    // The tree shows while a turn is in flight or any project has a worker.
    static bool showsTreeFor(const Turn& turn, const QList<ShellProject>& projects);
    static std::optional<QString> desksStatusFor(const Turn& turn);
    static bool desksActiveFor(const Turn& turn);

    explicit ActivityRows(QObject* parent = nullptr);
    ~ActivityRows() override;

    ShellHost* host() const { return host_; }
    void setHost(ShellHost* host);
    ActivityDesksChoice* desks() const { return desks_; }
    void setDesks(ActivityDesksChoice* desks);
    bool live() const { return live_; }
    void setLive(bool live);
    void setStore(PresentationStore* store);
    void setData(const ShellData& data);
    const ShellData& data() const { return data_; }
    Turn turn() const;

    QVariantList rows() const { return rowValues_; }
    QString elapsed() const { return elapsed_; }
    bool showsTree() const { return showsTree_; }
    bool showsEmpty() const;
    bool showsNow() const { return host_ && !host_->actions().now.isEmpty(); }
    bool showsTransfers() const { return host_ && !host_->actions().transfers.isEmpty(); }
    QVariant desksStatus() const;
    bool desksActive() const { return desksActive_; }
    bool connected() const { return data_.connected; }
    static QVariantMap texts();
    static QVariant textsValue() { return texts(); }

    // The assistant's row: the Chat page.
    Q_INVOKABLE void openChat() const;
    // A project's row or desk: that project on the Projects page.
    Q_INVOKABLE void openProject(const QString& projectId) const;
    // A NOW item chosen: Home for a turn or a prompt waiting on the user.
    Q_INVOKABLE void openNow(const QString& id) const;

signals:
    void hostChanged();
    void desksChanged();
    void liveChanged();
    void rowsChanged();
    void elapsedChanged();
    // After every change of the store, the data or the host's record.
    void inputsChanged();

private:
    void refresh();
    void updateElapsed();
    void updateTicking();

    QPointer<ShellHost> host_;
    QPointer<ActivityDesksChoice> desks_;
    QPointer<PresentationStore> store_;
    QList<QMetaObject::Connection> storeConnections_;
    QMetaObject::Connection hostConnection_;
    ShellData data_;
    bool live_ = false;
    std::optional<QDateTime> since_;
    QList<Row> rows_;
    QVariantList rowValues_;
    bool showsTree_ = false;
    std::optional<QString> desksStatus_;
    bool desksActive_ = false;
    QString elapsed_;
};
