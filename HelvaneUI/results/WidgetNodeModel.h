#pragma once

#include "HelvaneKit/contracts/WidgetNode.h"
#include "HelvaneKit/results/ResultDataResolver.h"
#include "HelvaneUI/results/ResultPayloadValue.h"
#include "HelvaneUI/results/WidgetNodeRule.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// One node of a validated widget tree as NodeView draws it: what it shows
// (a widgetnode::Shows), its texts, its payload and its note, and for a
// stack or a row its children. The node asks the resolver for its payload
// once when it is built and again at each refresh(), so a reference that
// starts to resolve shows its view from the next refresh on.
class WidgetNodeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the widget tree model")
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(int shows READ shows NOTIFY changed)
    Q_PROPERTY(bool hasTitle READ hasTitle CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool hasText READ hasText CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(ResultPayloadValue payload READ payload NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    // The children drawn: those of a stack or a row only.
    Q_PROPERTY(QList<QObject*> children READ children CONSTANT)

public:
    WidgetNodeModel(const WidgetNode& node, std::shared_ptr<const ResultDataResolver> resolver,
                    QObject* parent = nullptr);

    QString id() const { return node_.id; }
    int shows() const { return int(shows_); }
    widgetnode::Shows showing() const { return shows_; }
    bool hasTitle() const { return node_.title.has_value(); }
    QString title() const { return node_.title.value_or(QString()); }
    bool hasText() const { return node_.text.has_value(); }
    QString text() const { return node_.text.value_or(QString()); }
    ResultPayloadValue payload() const { return payload_; }
    QString note() const;
    QList<QObject*> children() const { return children_; }

    // Asks the resolver again, here and in every node below.
    void refresh();

signals:
    void changed();

private:
    // Whether the answer changed what the node shows.
    bool resolve();

    // The node without its children, which their own models hold.
    WidgetNode node_;
    std::shared_ptr<const ResultDataResolver> resolver_;
    widgetnode::Shows shows_ = widgetnode::Shows::laterMilestone;
    ResultPayloadValue payload_;
    QList<QObject*> children_;
};
