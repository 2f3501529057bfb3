#pragma once

#include "HelvaneKit/contracts/WidgetView.h"
#include "HelvaneKit/results/ResultDataResolver.h"
#include "HelvaneUI/results/ResultActionsValue.h"
#include "HelvaneUI/results/WidgetNodeModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// What WidgetRenderer draws of one widget tree an agent composed: the tree,
// validated once per new tree value, with the resolver's provenance and a
// model per node; or, for a tree that fails validation, its plain-text
// reading under a notice counting the issues. The host's callbacks reach
// the approval card, the plan timeline and the draft carousel unchanged.
class WidgetTreeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString fallbackText READ fallbackText NOTIFY changed)
    // "fixture", "connect" or "localRunner".
    Q_PROPERTY(QString provenance READ provenance NOTIFY changed)
    Q_PROPERTY(WidgetNodeModel* root READ root NOTIFY changed)
    Q_PROPERTY(ResultActionsValue actions READ actions NOTIFY changed)

public:
    explicit WidgetTreeModel(QObject* parent = nullptr);
    ~WidgetTreeModel() override;

    // The resolver is required (never null); it is asked on this thread.
    void show(const WidgetView& view, std::shared_ptr<const ResultDataResolver> resolver, ResultActions actions);
    // Asks the resolver again for every node's payload; the host calls it
    // when its data changes.
    Q_INVOKABLE void refresh();

    bool valid() const { return root_ != nullptr; }
    QString notice() const { return notice_; }
    QString fallbackText() const { return fallbackText_; }
    QString provenance() const { return provenance_; }
    WidgetNodeModel* root() const { return root_; }
    ResultActionsValue actions() const { return actions_; }

signals:
    void changed();

private:
    std::optional<WidgetView> shown_;
    std::shared_ptr<const ResultDataResolver> resolver_;
    WidgetNodeModel* root_ = nullptr;
    QString notice_;
    QString fallbackText_;
    QString provenance_;
    ResultActionsValue actions_;
};
