#include "Cuewell/ai/PrompterKeys.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Platform/keychain/KeyStore.h"

std::optional<QString> PrompterKeys::get(const QString& account) {
    const auto stored = platform::KeyStore::shared().read(PrompterHost::keychainService, account);
    if (!stored.ok() || !stored.value()) {
        return std::nullopt;
    }
    const QString key = QString::fromUtf8(*stored.value()).trimmed();
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return key;
}

bool PrompterKeys::set(const QString& account, const QString& key) {
    const QString label = PrompterHost::appName + QStringLiteral(" prompter · ") + account;
    return platform::KeyStore::shared()
        .write(PrompterHost::keychainService, account, key.trimmed().toUtf8(), label)
        .ok();
}

bool PrompterKeys::remove(const QString& account) {
    const auto removed = platform::KeyStore::shared().remove(PrompterHost::keychainService, account);
    return removed.ok() && removed.value();
}
