#pragma once

#include "HelvaneUI/shell/NotchShellModel.h"

#include <QObject>
#include <QPointer>

// Puts `next` in place of the shell `held` that `follower` follows: every
// signal of the old shell and of its host to the follower is let go. False,
// with nothing changed, when `next` is the shell already held; the caller
// then connects what it follows of the new one.
bool followShell(QObject* follower, QPointer<NotchShellModel>& held, NotchShellModel* next);
