#pragma once

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/ai/Provider.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

// The registry of linked AI providers: whether each is linked and how (by a
// key in the keychain, or by its own tool signed in to the user's plan),
// which call models that offers, which model each API client asks for, and
// the back-end of a call model. Links and choices are read afresh from the
// defaults and the file system; keys come from the copy StoredKeys keeps of
// the keychain, so nothing here waits for the keychain but load() and
// setKey(). GUI thread only.
//
// Bare mode (CUEWELL_BARE set when first used): no tool is ever found, link
// choices are not saved, and keys live in memory for the run only.
class Connections {
public:
    // Reads the stored keys from the keychain (at launch, before the first
    // choices are shown); until then no provider is linked by key.
    static QCoro::Task<> load();
    static std::optional<QString> key(Provider provider);
    static std::optional<QString> app(Provider provider);
    static std::optional<LinkKind> link(Provider provider);
    static std::optional<LinkKind> chosen(Provider provider);
    static void choose(Provider provider, LinkKind kind);
    // Stores a key, or removes it when it is absent or blank. A keychain
    // that refuses is reported, never taken for success.
    static QCoro::Task<platform::Outcome<>> setKey(Provider provider, std::optional<QString> key);
    static bool anyConnected();
    static QList<PrompterModel> choices();
    static QString apiModel(PrompterModel model);
    static std::optional<QString> codexModel();
    static std::unique_ptr<PrompterAI> make(PrompterModel model);
    static std::optional<QString> title(PrompterModel model);

    using Listed = std::pair<QString, qint64>;  // a model id and when it was created
    static std::optional<QString> pickOpenAIModel(const QList<Listed>& models);
    // Asks OpenAI for the key's models and saves the preferred one and a
    // short list. Any failure leaves the saved values as they were.
    static QCoro::Task<> discoverOpenAIModel(QString key);

    // The API hosts (settings; tests point them at a local server).
    static QUrl anthropicHost;
    static QUrl openAIHost;
    static QUrl geminiHost;

    // For tests: the next use reads CUEWELL_BARE again and bare keys are dropped.
    static void forgetBareMode();

private:
    static std::optional<QHash<int, QString>>& testKeys();
};
