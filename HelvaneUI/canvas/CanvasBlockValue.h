#pragma once

#include "HelvaneKit/canvas/CanvasBlock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// One canvas block as QML holds it: the block, shared and never changed.
// The default value is an empty text block.
class CanvasBlockValue {
    Q_GADGET
    QML_VALUE_TYPE(canvasblock)
    Q_PROPERTY(QString kind READ kind)

public:
    CanvasBlockValue();
    explicit CanvasBlockValue(CanvasBlock block);

    const CanvasBlock& block() const { return *block_; }
    QString kind() const { return block_->kind(); }

    bool operator==(const CanvasBlockValue& other) const { return block_ == other.block_; }

private:
    std::shared_ptr<const CanvasBlock> block_;
};
