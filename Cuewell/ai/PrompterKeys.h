#pragma once

#include <QString>

#include <optional>

// The user's API keys in the desktop keychain, one item per account
// ("claude", "openai", "gemini", "elevenlabs") under the service of
// PrompterHost::keychainService. Keys are kept trimmed; nothing is logged.
class PrompterKeys {
public:
    // The stored key; nothing when there is none, it is blank, or the
    // keychain could not be asked.
    static std::optional<QString> get(const QString& account);
    // Stores the key (trimmed), replacing an earlier one in place; false
    // when the keychain refused it.
    static bool set(const QString& account, const QString& key);
    // Deletes the account's item; false when there was none or the keychain
    // refused.
    static bool remove(const QString& account);
};
