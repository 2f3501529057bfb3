#pragma once

#include "HelvaneKit/phonebridge/PhoneBridgeCore.h"
#include "HelvaneKit/phonebridge/PhoneCommandSandbox.h"

#include <QString>

#include <memory>

// The command hooks a host on this computer starts from: whether commands
// are on and in which folders, read from the phone command settings file at
// each ask; the sandbox; the environment it gives. The approval folder,
// snapshots, the prompter, notes and the mirror are the host's to add.
class ReferenceBridgeHooks {
public:
    ReferenceBridgeHooks() = delete;

    static PhoneBridgeCore::Hooks make(const QString& settingsFile, const QString& home,
                                       std::shared_ptr<PhoneCommandSandbox> sandbox,
                                       platform::Clock& clock = platform::Clock::shared());
};
