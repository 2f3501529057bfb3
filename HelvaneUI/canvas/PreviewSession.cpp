/*
 * Forwards the folder lookup to the platform's preview store and returns its result, failure
 * included.
 */
#include "HelvaneUI/canvas/PreviewSession.h"

#include "Platform/web/PreviewStore.h"

platform::Result<QString> PreviewSession::store(bool mobile) {
    return platform::PreviewStore::folder(mobile);
}
