#pragma once

#include "HelvaneUI/canvas/CanvasActions.h"
#include "HelvaneUI/canvas/CanvasProvider.h"
#include "HelvaneUI/canvas/SpeechBubblePath.h"
#include "Platform/result/Result.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// What a canvas view reads from the host around it: the provider of live
// data, the actions that act for the user, and the folders inside which a
// path the AI names may be read, and the side of the speech bubbles' tail
// (the notch's answer surfaces choose theirs; elsewhere the left). Every canvas view has a `context`
// property its parent binds; a view without one reads the default: an
// empty provider, actions that do nothing, and the user's home folder as
// the one allowed root. A value, copied cheaply (its parts are shared).
class CanvasContext {
    Q_GADGET
    QML_VALUE_TYPE(canvascontext)
    Q_PROPERTY(QStringList allowedRoots READ allowedRoots)
    Q_PROPERTY(QString bubbleTail READ bubbleTailName)

public:
    CanvasContext();
    CanvasContext(CanvasProvider provider, CanvasActions actions, QStringList allowedRoots);

    const CanvasProvider& provider() const { return data_->provider; }
    const CanvasActions& actions() const { return data_->actions; }
    QStringList allowedRoots() const { return data_->allowedRoots; }
    BubbleTail bubbleTail() const { return data_->bubbleTail; }
    QString bubbleTailName() const { return speechbubble::nameOf(data_->bubbleTail); }
    // The same context with every speech bubble's tail on `tail`.
    CanvasContext withBubbleTail(BubbleTail tail) const;

    // The real path of a path the AI named, when it lies inside an allowed
    // root, or why not.
    platform::Result<QString> confine(const QString& path) const;

    // The blocks' ways to the actions: a finished text for the AI.
    Q_INVOKABLE void send(const QString& text) const;
    Q_INVOKABLE void draft(const QString& text) const;

    bool operator==(const CanvasContext& other) const { return data_ == other.data_; }

private:
    struct Data {
        CanvasProvider provider;
        CanvasActions actions;
        QStringList allowedRoots;
        BubbleTail bubbleTail = BubbleTail::leading;
    };
    std::shared_ptr<const Data> data_;
};
