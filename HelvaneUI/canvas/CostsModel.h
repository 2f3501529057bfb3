#pragma once

#include "HelvaneUI/canvas/BlockLoads.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>

// The costs block's state: while shown, it reads the host's cost ledger,
// once per project, folds the month of the shared clock's today into a
// summary away from the window's thread and publishes what to draw. The
// previous content stays until the new one arrives. After the first load
// the week bars rise, `riseDelay` later, and never fall again. A still
// picture folds the preloaded ledger (once per text and project), bars
// whole, and loads nothing; without a ledger loader, or a still picture
// without a preloaded ledger, the block stays on its reading row.
class CostsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool grown READ grown NOTIFY grownChanged)
    Q_PROPERTY(QString readingText READ readingText CONSTANT)

public:
    static constexpr std::chrono::milliseconds riseDelay{100};

    explicit CostsModel(QObject* parent = nullptr);

    QString project() const { return project_; }
    void setProject(const QString& project);
    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    bool hasContent() const { return staticRender_ ? !staticContent_.isEmpty() : !content_.isEmpty(); }
    QVariantMap content() const { return staticRender_ ? staticContent_ : content_; }
    bool grown() const { return staticRender_ || grown_; }
    bool loading() const { return loading_; }
    static QString readingText();

    // Made by QML, it loads nothing before all its properties are set.
    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void projectChanged();
    void contextChanged();
    void staticRenderChanged();
    void shownChanged();
    void contentChanged();
    void grownChanged();

private:
    void reload();
    void foldPreloaded();
    QCoro::Task<> load(quint64 generation, QString project, CanvasProvider::TextLoader ledger);

    QString project_;
    CanvasContext context_;
    bool staticRender_ = false;
    bool shown_ = false;
    bool loading_ = false;
    bool grown_ = false;
    QVariantMap content_;
    QVariantMap staticContent_;
    // What the still picture's content was folded from.
    std::optional<std::pair<QString, QString>> foldedFrom_;
    BlockLoads loads_;
    bool complete_ = true;
    platform::ScheduledWork rise_;
};
