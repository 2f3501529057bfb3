#pragma once

#include "Platform/result/Result.h"

#include <QString>

namespace platform {

// The stores of the live page previews: one persistent web profile per
// device, whose cookies, storage and cache survive launches, in the
// product's data folder. The engine fixes a profile's user agent for all of
// its pages, so phone-sized previews keep a profile (and cookies) of their
// own that speaks as a phone's browser.
class PreviewStore {
public:
    PreviewStore() = delete;

    static QString name(bool mobile);
    // The user agent a store's pages send; empty for the engine's own.
    static QString userAgent(bool mobile);
    // The store's folder, "<data>/<name>", created with mode 0700.
    static Result<QString> folder(bool mobile);
};

}  // namespace platform
