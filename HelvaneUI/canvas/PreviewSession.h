#pragma once

#include "Platform/result/Result.h"

#include <QString>

// The store all page previews share, for hosts: the folder of the
// persistent web profile whose cookies, storage and cache survive launches
// (one for desktop-sized previews, one for phone-sized ones, which speak
// as a phone's browser).
class PreviewSession {
public:
    PreviewSession() = delete;

    static platform::Result<QString> store(bool mobile = false);
};
