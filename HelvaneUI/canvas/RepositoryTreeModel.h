#pragma once

#include "HelvaneKit/canvas/RepoGraph.h"
#include "HelvaneUI/canvas/BlockLoads.h"
#include "HelvaneUI/canvas/CanvasContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The repository tree block's state: while shown, it reads the folder's
// repository through the host's loader, once per folder, and publishes the
// form to draw (the reading row, the tree, or the folder's empty text).
// The folder is checked against the context's allowed roots first; outside
// them, or without a loader, the block shows its empty text and the loader
// is never called. A still picture draws the host's preloaded repository
// and loads nothing. A result for a folder no longer shown is dropped.
class RepositoryTreeModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QVariant highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(Form form READ form NOTIFY formChanged)
    Q_PROPERTY(QVariantMap tree READ tree NOTIFY formChanged)
    Q_PROPERTY(QString readingText READ readingText NOTIFY folderChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY folderChanged)

public:
    enum class Form {
        Reading,
        Tree,
        Empty
    };
    Q_ENUM(Form)

    explicit RepositoryTreeModel(QObject* parent = nullptr);

    QString folder() const { return folder_; }
    void setFolder(const QString& folder);
    QVariant highlight() const { return highlight_ ? QVariant(*highlight_) : QVariant(); }
    void setHighlight(const QVariant& highlight);
    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    Form form() const;
    QVariantMap tree() const { return tree_; }
    QString readingText() const;
    QString emptyText() const;
    // The graph the tree draws: the loaded one, or the preloaded one in a
    // still picture.
    std::optional<RepoGraph> graph() const;
    bool loading() const { return loading_; }

    // Made by QML, it loads nothing before all its properties are set.
    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void folderChanged();
    void highlightChanged();
    void contextChanged();
    void staticRenderChanged();
    void shownChanged();
    void formChanged();

private:
    bool drawsPreloaded() const;
    void reload();
    QCoro::Task<> load(quint64 generation, QString folder, CanvasContext context);
    void publish();

    QString folder_;
    std::optional<QString> highlight_;
    CanvasContext context_;
    bool staticRender_ = false;
    bool shown_ = false;
    bool loading_ = true;
    std::optional<RepoGraph> graph_;
    QVariantMap tree_;
    BlockLoads loads_;
    bool complete_ = true;
};
