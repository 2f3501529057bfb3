#pragma once

#include "HelvaneUI/canvas/BlockLoads.h"
#include "HelvaneUI/canvas/CanvasContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The skills block's state: each time the block comes on screen it reads
// the AI's skills through the host's loader, and the new list replaces the
// one shown, which stays while the loader runs. Without a loader the block
// stays on its reading row. A still picture loads nothing and shows the
// host's preloaded skills, or the reading row when it has none.
class SkillsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sectionsChanged)
    // SkillsBlockLooks::sections of the list shown.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(QString readingText READ readingText CONSTANT)

public:
    explicit SkillsModel(QObject* parent = nullptr);

    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    bool loaded() const { return loaded_; }
    QVariantList sections() const { return sections_; }
    static QString readingText();

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void contextChanged();
    void staticRenderChanged();
    void shownChanged();
    void sectionsChanged();

private:
    void reload();
    QCoro::Task<> load(quint64 generation, CanvasProvider::SkillsLoader skills);
    void show(std::optional<QList<SkillInfo>> skills);

    CanvasContext context_;
    bool staticRender_ = false;
    bool shown_ = false;
    bool loaded_ = false;
    QVariantList sections_;
    BlockLoads loads_;
    bool complete_ = true;
};
