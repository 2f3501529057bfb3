/*
 * Reads, writes and deletes keys through the shared key store, and folds its detailed results into
 * a plain optional or bool. The service name is taken from PrompterHost on each call, so a changed
 * name applies from the next call on.
 */
#include "Cuewell/ai/PrompterKeys.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Platform/keychain/KeyStore.h"

QCoro::Task<std::optional<QString>> PrompterKeys::get(QString account) {
    const auto stored = co_await platform::KeyStore::shared().read(PrompterHost::keychainService, account);
    // A failed read and a missing item look the same to the caller.
    if (!stored.ok() || !stored.value()) {
        co_return std::nullopt;
    }
    const QString key = QString::fromUtf8(*stored.value()).trimmed();
    if (key.isEmpty()) {
        co_return std::nullopt;
    }
    co_return key;
}

QCoro::Task<bool> PrompterKeys::set(QString account, QString key) {
    const QString label = PrompterHost::appName + QStringLiteral(" prompter · ") + account;
    const auto written = co_await platform::KeyStore::shared().write(PrompterHost::keychainService, account,
                                                                     key.trimmed().toUtf8(), label);
    co_return written.ok();
}

QCoro::Task<bool> PrompterKeys::remove(QString account) {
    const auto removed = co_await platform::KeyStore::shared().remove(PrompterHost::keychainService, account);
    // Needs an item to have been deleted, whereas forget() asks only that the call succeeded.
    co_return removed.ok() && removed.value();
}

QCoro::Task<bool> PrompterKeys::forget(QString account) {
    const auto removed = co_await platform::KeyStore::shared().remove(PrompterHost::keychainService, account);
    co_return removed.ok();
}
