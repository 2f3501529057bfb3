#pragma once

#include "HelvaneKit/canvas/WorktreeDiff.h"
#include "HelvaneUI/canvas/BlockLoads.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/DiffContent.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

// The worktree diff block's state. While shown it reads the worktree's diff
// through the host's loader, once per path; the path is checked against the
// context's allowed roots first, and outside them the loader is never
// called. The diff shown stays while a new one loads, and a result for a
// path no longer current is dropped. A still picture loads nothing and
// draws the host's preloaded diff with its first file open.
//
// The buttons hand the host a sentence each. Removing a worktree that has
// uncommitted edits loses them, so then Discard asks to be pressed again
// within a few seconds before it sends.
class DiffBlockModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(Form form READ form NOTIFY diffChanged)
    // diffcontent::header and diffcontent::rows of the diff shown.
    Q_PROPERTY(QVariantMap header READ header NOTIFY diffChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY diffChanged)
    // The buttons: {symbol, primary} each, in order, and their labels,
    // which change as they are pressed.
    Q_PROPERTY(QVariantList actions READ actions NOTIFY diffChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    // The rows the user opened (their chevrons turn), and the rows whose
    // lines show (a still picture shows its first file's).
    Q_PROPERTY(QStringList openPaths READ openPaths NOTIFY openChanged)
    Q_PROPERTY(QStringList linesShown READ linesShown NOTIFY openChanged)

public:
    enum class Form {
        Reading,
        Diff,
        Gone
    };
    Q_ENUM(Form)

    // How long Discard waits for its second press.
    static constexpr platform::Milliseconds discardWindow{4000};

    explicit DiffBlockModel(QObject* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& path);
    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    Form form() const;
    QVariantMap header() const { return header_; }
    QVariantList rows() const { return rows_; }
    QVariantList actions() const;
    QStringList labels() const;
    QStringList openPaths() const;
    QStringList linesShown() const;
    // The diff drawn: the loaded one, or the preloaded one in a still
    // picture.
    std::optional<WorktreeDiff> diff() const;

    // Opens a closed row, closes an open one.
    Q_INVOKABLE void toggle(const QString& path);
    // A press of the button at `index` of `actions`.
    Q_INVOKABLE void press(int index);

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void pathChanged();
    void contextChanged();
    void staticRenderChanged();
    void shownChanged();
    void diffChanged();
    void labelsChanged();
    void openChanged();

private:
    void reload();
    QCoro::Task<> load(quint64 generation, QString path, CanvasContext context);
    void publish();
    void disarm();

    QString path_;
    CanvasContext context_;
    bool staticRender_ = false;
    bool shown_ = false;
    bool loaded_ = false;
    std::optional<WorktreeDiff> diff_;
    std::optional<std::optional<WorktreeDiff>> published_;
    QVariantMap header_;
    QVariantList rows_;
    std::vector<diffcontent::Action> actions_;
    QSet<QString> open_;
    std::optional<QString> asked_;
    bool discardArmed_ = false;
    platform::ScheduledWork disarming_;
    BlockLoads loads_;
    bool complete_ = true;
};
