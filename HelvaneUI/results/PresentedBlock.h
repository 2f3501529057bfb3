#pragma once

#include "HelvaneUI/results/BlockDispatch.h"
#include "HelvaneUI/results/ResultPayloadValue.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One drawn block as its QML view reads it: the view to draw (a
// BlockDispatch::Delegate), its arguments, and for a layout block the model
// of its children.
class PresentedBlock {
    Q_GADGET
    QML_VALUE_TYPE(presentedblock)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(int delegate READ delegate CONSTANT)
    Q_PROPERTY(ResultPayloadValue payload READ payload CONSTANT)
    Q_PROPERTY(bool compact READ compact CONSTANT)
    // A whole number, or null for no limit.
    Q_PROPERTY(QVariant limit READ limit CONSTANT)
    Q_PROPERTY(bool ranked READ ranked CONSTANT)
    // A text, or null for none.
    Q_PROPERTY(QVariant variant READ variant CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    // The children's model of a layout block; null otherwise.
    Q_PROPERTY(QObject* children READ children CONSTANT)

public:
    PresentedBlock() = default;
    PresentedBlock(QString id, BlockDispatch dispatch, QObject* children);

    QString id() const { return id_; }
    int delegate() const { return int(dispatch_.delegate); }
    ResultPayloadValue payload() const { return payload_; }
    bool compact() const { return dispatch_.compact; }
    QVariant limit() const;
    bool ranked() const { return dispatch_.ranked; }
    QVariant variant() const;
    QString kind() const { return dispatch_.kind; }
    QString text() const { return dispatch_.text; }
    QObject* children() const { return children_; }

    const BlockDispatch& dispatch() const { return dispatch_; }

    bool operator==(const PresentedBlock& other) const {
        return id_ == other.id_ && dispatch_ == other.dispatch_ && children_ == other.children_;
    }

private:
    QString id_;
    BlockDispatch dispatch_;
    ResultPayloadValue payload_;
    QPointer<QObject> children_;
};
