#pragma once

#include "HelvaneKit/canvas/ActivityEntry.h"
#include "HelvaneUI/canvas/BlockLoads.h"
#include "HelvaneUI/canvas/CanvasContext.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

// The activity block's state: each time the block comes on screen it reads
// the activity record through the host's loader and shows its last `last`
// entries; the list shown stays while the loader runs. Without a loader
// the block stays on its reading row. A still picture loads nothing and
// reads the host's preloaded record, or keeps the reading row without one.
class ActivityModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int last READ last WRITE setLast NOTIFY lastChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(Form form READ form NOTIFY rowsChanged)
    // activitycontent::rows of the entries shown.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    enum class Form {
        Reading,
        Empty,
        Entries
    };
    Q_ENUM(Form)

    explicit ActivityModel(QObject* parent = nullptr);

    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    int last() const { return last_; }
    void setLast(int last);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    Form form() const;
    QVariantList rows() const { return rows_; }

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void contextChanged();
    void lastChanged();
    void staticRenderChanged();
    void shownChanged();
    void rowsChanged();

private:
    void reload();
    QCoro::Task<> load(quint64 generation, CanvasProvider::TextLoader activity);
    void show(std::optional<std::vector<ActivityEntry>> entries);

    CanvasContext context_;
    int last_ = 20;
    bool staticRender_ = false;
    bool shown_ = false;
    std::optional<std::vector<ActivityEntry>> entries_;
    QVariantList rows_;
    BlockLoads loads_;
    bool complete_ = true;
};
