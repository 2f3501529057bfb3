#pragma once

#include "HelvaneUI/canvas/BlockLoads.h"
#include "HelvaneUI/canvas/CanvasContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The masters block's state: while shown, it reads the project's thread
// between the two sides' AIs through the host's loader, once per project,
// and publishes its last twelve messages as rows. The rows of an earlier
// project stay until the new ones arrive. Without a loader the thread is
// empty. A still picture loads nothing and stays on the reading row.
class MastersModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY projectIdChanged)
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString readingText READ readingText CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    static constexpr qint64 mostMessages = 12;

    explicit MastersModel(QObject* parent = nullptr);

    QString projectId() const { return projectId_; }
    void setProjectId(const QString& projectId);
    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    bool loaded() const { return loaded_; }
    // [{id, from, type, chipColor, chipFill, hasCost, cost, text, outgoing,
    // fill}], oldest first.
    QVariantList rows() const { return rows_; }
    bool loading() const { return loading_; }
    static QString readingText();
    static QString emptyText();
    // The rows of a thread's log.
    static QVariantList rowsOf(const QString& thread);

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void projectIdChanged();
    void contextChanged();
    void staticRenderChanged();
    void shownChanged();
    void rowsChanged();

private:
    void reload();
    QCoro::Task<> load(quint64 generation, QString projectId, CanvasProvider::KeyedTextLoader thread);
    void apply(QVariantList rows);

    QString projectId_;
    CanvasContext context_;
    bool staticRender_ = false;
    bool shown_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    QVariantList rows_;
    BlockLoads loads_;
    bool complete_ = true;
};
