#pragma once

#include "HelvaneUI/activity/ActivityNowModel.h"
#include "HelvaneUI/activity/AgentDesksModel.h"
#include "HelvaneUI/bubbles/TransfersNow.h"
#include "HelvaneUI/shell/ActivityRows.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The live activity's own views inside the shell's Activity page, fed from
// its `ActivityRows`: the NOW list (at most six rows, its stop going to the
// host and its choice to the page's open rule), the transfers strip with
// the host's open and reveal, and the desks of every project with the
// assistant's status. The page makes one and hands it its rows.
class ActivityPageViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ActivityRows* rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(ActivityNowModel* now READ now CONSTANT)
    Q_PROPERTY(AgentDesksModel* desks READ desks CONSTANT)
    Q_PROPERTY(TransfersNow* transfers READ transfers CONSTANT)

public:
    // The most NOW rows before the list offers more.
    static constexpr int nowLimit = 6;

    explicit ActivityPageViews(QObject* parent = nullptr);

    ActivityRows* rows() const { return rows_; }
    void setRows(ActivityRows* rows);
    ActivityNowModel* now() { return &now_; }
    AgentDesksModel* desks() { return &desks_; }
    TransfersNow* transfers() { return &transfers_; }

signals:
    void rowsChanged();

private:
    void showInputs();

    QPointer<ActivityRows> rows_;
    QMetaObject::Connection rowsConnection_;
    ActivityNowModel now_;
    AgentDesksModel desks_;
    TransfersNow transfers_;
};
