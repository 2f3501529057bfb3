#pragma once

#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneUI/canvas/CanvasBlockValue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A canvas as QML holds it: the canvas the column draws, shared and never
// changed, so copies between bindings cost nothing. The default value is
// an empty canvas with an empty key.
class CanvasViewValue {
    Q_GADGET
    QML_VALUE_TYPE(canvasview)
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(qint64 rev READ rev)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(bool hasTitle READ hasTitle)
    Q_PROPERTY(int count READ count)

public:
    CanvasViewValue();
    explicit CanvasViewValue(CanvasView view);

    const CanvasView& view() const { return *view_; }
    QString key() const { return view_->key(); }
    qint64 rev() const { return view_->rev(); }
    QString title() const { return view_->title().value_or(QString()); }
    // A title that is present and not empty.
    bool hasTitle() const { return !title().isEmpty(); }
    int count() const { return int(view_->blocks().size()); }

    // The block at a position, or an empty text block outside the list.
    Q_INVOKABLE CanvasBlockValue block(int position) const;

    bool operator==(const CanvasViewValue& other) const { return view_ == other.view_; }

private:
    std::shared_ptr<const CanvasView> view_;
};
