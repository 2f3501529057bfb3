#pragma once

#include "Cuewell/ai/Provider.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

// The state and operations behind the connect screens: a pasted key is
// checked before anything is stored, stored in the keychain through
// Connections, and tried at once by starting the provider's back-end the way
// the prompter does. Only a key the provider took is kept: one it refused,
// or one that never reached it, is taken back with the sentence of what
// happened and returns to the key field; while a key is being tried it is
// not shown as linked.
// The links themselves live in Connections; `revision` grows after every
// change made through the model, so views read them again. Each owner (the
// settings window, the first-run setup, the test harness) makes its own.
// GUI thread only.
class ConnectModel : public QObject {
    Q_OBJECT
public:
    // The outcome of a provider's latest test.
    struct Check {
        enum class Kind {
            ok,
            failed,
            idle,
            running
        };
        Kind kind = Kind::idle;
        QString text;  // how long it took, or the reason it failed

        static Check ok(QString text) { return {Kind::ok, std::move(text)}; }
        static Check failed(QString text) { return {Kind::failed, std::move(text)}; }
        static Check idle() { return {Kind::idle, {}}; }
        static Check running() { return {Kind::running, {}}; }
        bool operator==(const Check&) const = default;
    };

    // The instruction a tested back-end starts with.
    static QString testRules();
    // The one question a tested agent is asked, after it started.
    static QString testQuestion();

    explicit ConnectModel(QObject* parent = nullptr);
    ~ConnectModel() override;

    // The latest test; idle when none ran in this model.
    Check check(Provider provider) const { return checks_.value(provider, Check::idle()); }
    bool hasCheck(Provider provider) const { return checks_.contains(provider); }
    // The key field's text; none before the field was first written.
    std::optional<QString> draft(Provider provider) const;
    void setDraft(Provider provider, const QString& text);
    // The warning under the key field, if any.
    std::optional<QString> trouble(Provider provider) const;
    // A saved key is being tried: it is stored, but not yet known to work.
    bool trying(Provider provider) const { return trying_.contains(provider); }
    int revision() const { return revision_; }

    // Starts the provider's back-end and times it (an agent, which starts
    // without asking anyone, is asked one short question as well); the
    // outcome lands in check(provider).
    QCoro::Task<> test(Provider provider);
    // Checks a pasted text and, when it is a key, stores and tries it.
    void paste(const QString& text, Provider provider);
    // Stores the draft key and tries it; a key the provider refuses is taken
    // back, into the field it came from.
    void save(Provider provider);
    // Removes the provider's key from the keychain.
    void forget(Provider provider);
    // Records how the provider is linked.
    void use(Provider provider, LinkKind kind);
    // The provider's app has just signed in: records the app link, asks for
    // the application to come forward and tests the provider.
    void connected(Provider provider);

signals:
    void checksChanged();
    void draftsChanged();
    void troubleChanged();
    void tryingChanged();
    void revisionChanged();
    // The provider's sign-in finished in the browser: the window showing the
    // model should come to the front.
    void frontWanted();
    // A test of the provider's app found it signed out: whatever shows its
    // sign-in should look again.
    void signInDoubted(Provider provider);

private:
    // What a test found out about the key it tried.
    enum class Verdict {
        // The provider answered.
        works,
        // The provider took the key but did not answer this time (no
        // credit, a limit, a model this key cannot use).
        taken,
        // The provider refused the key.
        refused,
        // The key never reached the provider, or it could not say.
        unreached
    };
    QCoro::Task<Verdict> run(Provider provider);
    void setTrying(Provider provider, bool trying);
    QCoro::Task<> store(Provider provider, QString key);
    QCoro::Task<> remove(Provider provider);
    void setCheck(Provider provider, const Check& check);
    void setTrouble(Provider provider, const std::optional<QString>& text);
    void bump();

    QHash<int, Check> checks_;
    QHash<int, QString> drafts_;
    int revision_ = 0;
    QSet<int> refused_;
    QSet<int> trying_;
    QHash<int, QString> trouble_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
