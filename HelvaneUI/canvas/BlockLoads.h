#pragma once

#include "HelvaneUI/canvas/CanvasContext.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

// The loads a block on a canvas asks its host for. Each ask makes every
// earlier one stale, so an answer that comes back late is dropped; and a
// load starts only once the block has settled in its window, since that
// may yet make it a still picture, which loads nothing.
class BlockLoads {
public:
    // A new ask: every earlier one is stale from now on.
    quint64 ask() { return ++current_; }
    // Makes every ask so far stale, with no new one.
    void drop() { ++current_; }
    // Whether an answer for `ask` still belongs on screen.
    bool current(quint64 ask) const { return ask == current_; }

    // Calls `start` on the owner's thread once the events queued now have
    // run, if `ask` is still current then; never after the owner is gone.
    void afterSettling(QObject* owner, quint64 ask, std::function<void()> start) const;

private:
    quint64 current_ = 0;
};

// The real path of a path the AI named, when it lies inside the context's
// roots, or why not: worked out off the GUI thread, since resolving links
// may wait on a slow file system.
QCoro::Task<platform::Result<QString>> confineOffThread(CanvasContext context, QString path);
