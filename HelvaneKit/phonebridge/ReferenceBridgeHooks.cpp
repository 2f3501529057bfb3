/*
 * Builds the hooks that tie the phone bridge to the settings file and the sandbox. The hooks that
 * need settings load the file anew at each call, so a change applies from the next call on, and a
 * file that cannot be read means commands off and no folders.
 */
#include "HelvaneKit/phonebridge/ReferenceBridgeHooks.h"

#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"
#include "HelvaneKit/phonebridge/PhoneSettings.h"

PhoneBridgeCore::Hooks ReferenceBridgeHooks::make(const QString& settingsFile, const QString& home,
                                                  std::shared_ptr<PhoneCommandSandbox> sandbox,
                                                  platform::Clock& clock) {
    PhoneBridgeCore::Hooks hooks;
    hooks.home = home;
    // The clock is held by reference, so it must outlive the returned hooks.
    hooks.commandsEnabled = [settingsFile, &clock]() -> QCoro::Task<bool> {
        co_return PhoneSettings::load(settingsFile).commandsActive(clock.now());
    };
    hooks.commandFolders = [settingsFile]() -> QCoro::Task<QStringList> {
        co_return PhoneSettings::load(settingsFile).folders;
    };
    hooks.phoneCommand = [settingsFile, home, sandbox](const QString& folder, const QString& privateFolder,
                                                       const QString& command) {
        QStringList roots;
        // A folder that resolveFolder gives no path for is left out of the writable roots; the
        // others still count.
        for (const QString& text : PhoneSettings::load(settingsFile).folders) {
            if (const std::optional<QString> root = PhoneCommandPolicy::resolveFolder(text, home)) {
                roots.append(*root);
            }
        }
        return sandbox->wrap(folder, privateFolder, command, home, roots);
    };
    hooks.environment = [home] { return PhoneCommandSandbox::environment(home); };
    return hooks;
}
