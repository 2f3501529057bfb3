/*
 * Lets go of the old shell's connections and its host's while `held` still reaches both, then
 * swaps the pointer.
 */
#include "HelvaneUI/shell/ShellFollow.h"

bool followShell(QObject* follower, QPointer<NotchShellModel>& held, NotchShellModel* next) {
    if (held == next) {
        return false;
    }
    if (held) {
        QObject::disconnect(held, nullptr, follower, nullptr);
        QObject::disconnect(held->host(), nullptr, follower, nullptr);
    }
    held = next;
    return true;
}
