#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The user's API keys in the desktop keychain, one item per account
// ("claude", "openai", "gemini", "elevenlabs") under the service of
// PrompterHost::keychainService. Keys are kept trimmed; nothing is logged.
// The keychain is asked asynchronously: await each call on the GUI thread.
class PrompterKeys {
public:
    // The stored key; nothing when there is none, it is blank, or the
    // keychain could not be asked.
    static QCoro::Task<std::optional<QString>> get(QString account);
    // Stores the key (trimmed), replacing an earlier one in place; false
    // when the keychain refused it.
    static QCoro::Task<bool> set(QString account, QString key);
    // Deletes the account's item; false when there was none or the keychain
    // refused.
    static QCoro::Task<bool> remove(QString account);
    // Deletes the account's item; true when none is left (it was deleted,
    // or there was none), false when the keychain refused.
    static QCoro::Task<bool> forget(QString account);
};
