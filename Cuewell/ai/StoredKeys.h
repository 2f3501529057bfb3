#pragma once

#include "Cuewell/ai/Provider.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

// The providers' API keys as last read from or written to the keychain,
// kept for the run. Views ask whether a provider is linked, and for its
// model titles, on every frame, and the keychain takes tens of milliseconds
// to answer; so the keychain is read once by load() (at launch, and again
// after the keychain service changed) and Connections::setKey() keeps the
// copy in step. `changed` tells the views to read again. GUI thread only.
class StoredKeys : public QObject {
    Q_OBJECT
public:
    static StoredKeys& shared();

    // Reads every provider's key from the keychain.
    QCoro::Task<> load();
    // Whether load() has finished at least once; keys read as absent before.
    bool loaded() const { return loaded_; }

    std::optional<QString> key(Provider provider) const;
    // Records what the keychain now holds for the provider.
    void remember(Provider provider, const std::optional<QString>& key);

signals:
    void changed();

private:
    QHash<int, QString> keys_;
    bool loaded_ = false;
};
