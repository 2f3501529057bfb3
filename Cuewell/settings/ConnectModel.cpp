#include "Cuewell/settings/ConnectModel.h"

#include "Cuewell/ai/APIPrompterAI.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/KeyScrub.h"
#include "Cuewell/ai/OneQuestion.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/ai/Subscription.h"
#include "Cuewell/settings/KeyAnswerer.h"
#include "Cuewell/settings/KeyShape.h"
#include "Cuewell/settings/ProviderWords.h"
#include "Cuewell/settings/SettingsLogging.h"
#include "Platform/clock/Clock.h"
#include "Platform/places/Places.h"

#include <QDir>

#include <chrono>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

QString linkWord(Provider provider) {
    const std::optional<LinkKind> link = Connections::link(provider);
    return link ? rawValue(*link) : u"none"_s;
}

// The sentence the user sees: the command-line back-ends' own, else the
// one the API clients give every failure.
QString reason(const AIFailure& failure, Provider provider) {
    if (const auto* error = std::get_if<PrompterAIError>(&failure)) {
        return error->errorDescription();
    }
    return APIPrompterAI::say(failure, ProviderWords::of(provider).displayName);
}

// The failure as the log keeps it: its description and what the provider
// said, with anything shaped like a key taken out.
QString logged(const AIFailure& failure, Provider provider) {
    QString text = describe(failure);
    if (const auto* error = std::get_if<APIError>(&failure); error && error->detail()) {
        text += u": "_s + *error->detail();
    }
    QStringList known;
    if (const auto key = Connections::key(provider)) {
        known.append(*key);
    }
    return KeyScrub::apply(text, known);
}

// Whether a failed try shows that the provider took the key: it answered
// the request past its check of the key.
bool keyTaken(const AIFailure& failure) {
    const auto* error = std::get_if<APIError>(&failure);
    if (!error || APIPrompterAI::badKey(failure)) {
        return false;
    }
    switch (error->kind()) {
    case APIError::Kind::refused:
    case APIError::Kind::cutOff:
        return true;
    case APIError::Kind::http:
        return error->status() >= 400 && error->status() < 500;
    case APIError::Kind::unreachable:
    case APIError::Kind::notAnAnswer:
        return false;
    }
    return false;
}

}  // namespace

QString ConnectModel::testRules() {
    return u"You are being tested by Tavro. Answer in at most five words."_s;
}

QString ConnectModel::testQuestion() {
    return u"Reply only: ready"_s;
}

ConnectModel::ConnectModel(QObject* parent) : QObject(parent) {}

ConnectModel::~ConnectModel() {
    life_.reset();
}

std::optional<QString> ConnectModel::draft(Provider provider) const {
    const auto found = drafts_.constFind(provider);
    if (found == drafts_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void ConnectModel::setDraft(Provider provider, const QString& text) {
    if (drafts_.contains(provider) && drafts_.value(provider) == text) {
        return;
    }
    drafts_.insert(provider, text);
    emit draftsChanged();
}

std::optional<QString> ConnectModel::trouble(Provider provider) const {
    const auto found = trouble_.constFind(provider);
    if (found == trouble_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void ConnectModel::setCheck(Provider provider, const Check& check) {
    if (checks_.contains(provider) && checks_.value(provider) == check) {
        return;
    }
    checks_.insert(provider, check);
    emit checksChanged();
}

void ConnectModel::setTrouble(Provider provider, const std::optional<QString>& text) {
    if (trouble(provider) == text) {
        return;
    }
    if (text) {
        trouble_.insert(provider, *text);
    } else {
        trouble_.remove(provider);
    }
    emit troubleChanged();
}

void ConnectModel::setTrying(Provider provider, bool trying) {
    if (trying_.contains(provider) == trying) {
        return;
    }
    if (trying) {
        trying_.insert(provider);
    } else {
        trying_.remove(provider);
    }
    emit tryingChanged();
}

void ConnectModel::bump() {
    ++revision_;
    emit revisionChanged();
}

QCoro::Task<> ConnectModel::test(Provider provider) {
    co_await run(provider);
}

QCoro::Task<ConnectModel::Verdict> ConnectModel::run(Provider provider) {
    const std::weak_ptr<bool> alive = life_;
    const QList<PrompterModel> models = provider.choices();
    if (models.isEmpty()) {
        co_return Verdict::unreached;
    }
    setCheck(provider, Check::running());
    refused_.remove(provider);

    std::unique_ptr<PrompterAI> backEnd = models.first().make();
    // A private folder of its own for each test; an agent that cannot have
    // one says so when it starts.
    const auto folder = platform::Places::makePrivateTempDir(u"cuewell-test"_s);
    platform::Clock& clock = platform::Clock::shared();
    const std::chrono::nanoseconds began = clock.uptime();
    // Named, not temporaries: the arguments of an awaited call live in this frame.
    const QString rules = testRules();
    const QString home = folder ? *folder : QString();
    platform::Outcome<AIFailure> started = co_await backEnd->start(rules, home);
    const bool byApp = Connections::link(provider) == LinkKind::app;
    if (started.ok() && byApp) {
        // An agent is ready once it runs, before it has asked anyone: one
        // short question shows that the plan answers.
        const QString question = testQuestion();
        const auto answer = co_await OneQuestion::ask(*backEnd, 1, question, {});
        if (!answer.ok()) {
            started = answer.error();
        }
    }
    const double seconds = std::chrono::duration<double>(clock.uptime() - began).count();
    backEnd->stop();
    // The start may have ended inside the back-end's own callback, which is
    // still on the stack: the back-end goes once it has returned.
    backEnd.release()->deleteLater();
    if (folder) {
        QDir(*folder).removeRecursively();
    }
    if (alive.expired()) {
        co_return Verdict::unreached;
    }

    const QString head = u"test "_s + provider.rawValue() + u" ("_s + linkWord(provider) + u"): "_s;
    if (started) {
        // An agent signed in to its plan is asked through its own app,
        // never a stand-in's address.
        const std::optional<QUrl> standIn = byApp ? std::nullopt : KeyAnswerer::standIn(provider);
        setCheck(provider, Check::ok(KeyAnswerer::answered(std::chrono::duration<double>(seconds), standIn)));
        qCInfo(lcSettings).noquote() << head + QString::asprintf("ok in %.1f s", seconds);
        co_return Verdict::works;
    }
    const AIFailure failure = started.error();
    qCInfo(lcSettings).noquote() << head + u"failed \u2014 "_s + logged(failure, provider);
    if (byApp && (provider == Provider::claude || provider == Provider::openai)) {
        // What the agent says of its sign-in is the sentence: its own words
        // may name a command the user has no place to type.
        if (const std::optional<QString> tool = Connections::app(provider)) {
            const bool signedIn = co_await Subscription::signedIn(provider, *tool);
            if (alive.expired()) {
                co_return Verdict::unreached;
            }
            if (!signedIn) {
                setCheck(provider, Check::failed(ProviderWords::of(provider).appName +
                                                 u" isn't signed in. Sign in once with the button above."_s));
                emit signInDoubted(provider);
                co_return Verdict::unreached;
            }
        }
    }
    const bool refused = Connections::link(provider) == LinkKind::key && APIPrompterAI::badKey(failure);
    if (refused) {
        refused_.insert(provider);
    }
    setCheck(provider, Check::failed(reason(failure, provider)));
    if (APIPrompterAI::badKey(failure)) {
        co_return Verdict::refused;
    }
    co_return keyTaken(failure) ? Verdict::taken : Verdict::unreached;
}

void ConnectModel::paste(const QString& text, Provider provider) {
    const QString trimmed = text.trimmed();
    if (!KeyShape::accepts(trimmed)) {
        setTrouble(provider, u"That isn't a key. On "_s + ProviderWords::of(provider).keySite +
                                 u", press the copy button next to the new key, then paste here."_s);
        return;
    }
    setTrouble(provider, std::nullopt);
    setDraft(provider, trimmed);
    save(provider);
}

void ConnectModel::save(Provider provider) {
    const QString key = drafts_.value(provider).trimmed();
    if (key.isEmpty()) {
        return;
    }
    store(provider, key);
}

QCoro::Task<> ConnectModel::store(Provider provider, QString key) {
    const std::weak_ptr<bool> alive = life_;
    const std::optional<QString> old = Connections::key(provider);
    setTrying(provider, true);
    const platform::Outcome<> kept = co_await Connections::setKey(provider, key);
    if (alive.expired()) {
        co_return;
    }
    if (!kept) {
        // The draft stays, so Save can try again once the keychain is back.
        setTrying(provider, false);
        setTrouble(provider, kept.error().message);
        co_return;
    }
    Connections::choose(provider, LinkKind::key);
    setDraft(provider, QString());
    setTrouble(provider, std::nullopt);
    bump();

    if (provider == Provider::openai) {
        co_await Connections::discoverOpenAIModel(key);
        if (alive.expired()) {
            co_return;
        }
    }
    const Verdict verdict = co_await run(provider);
    if (alive.expired()) {
        co_return;
    }
    // Only this test's own verdict takes the key back, and only while the
    // key it tried is still the one stored; a later save owns the trying.
    if (Connections::key(provider) != key) {
        co_return;
    }
    setTrying(provider, false);
    if (verdict == Verdict::works || verdict == Verdict::taken) {
        co_return;
    }
    const Check latest = check(provider);
    const std::optional<QString> sentence =
        latest.kind == Check::Kind::failed ? std::optional<QString>(latest.text) : std::nullopt;
    const platform::Outcome<> restored = co_await Connections::setKey(provider, old);
    if (alive.expired()) {
        co_return;
    }
    if (restored) {
        setTrouble(provider, sentence);
    } else {
        // The key is still stored: say so instead of hiding it.
        QString why = restored.error().message;
        if (!why.isEmpty()) {
            why[0] = why[0].toLower();
        }
        setTrouble(provider, (sentence ? *sentence + u' ' : QString()) + u"The key could not be taken back: "_s + why);
    }
    // The key taken back returns to its field, so a key that never reached
    // the provider is tried again with Save, and one mistyped by a
    // character is mended there instead of typed again; a field the user
    // has begun to fill again meanwhile keeps what they typed.
    if (drafts_.value(provider).isEmpty()) {
        setDraft(provider, key);
    }
    setCheck(provider, Check::idle());
    bump();
}

void ConnectModel::forget(Provider provider) {
    remove(provider);
}

QCoro::Task<> ConnectModel::remove(Provider provider) {
    const std::weak_ptr<bool> alive = life_;
    setTrying(provider, false);
    const platform::Outcome<> removed = co_await Connections::setKey(provider, std::nullopt);
    if (alive.expired()) {
        co_return;
    }
    if (!removed) {
        setTrouble(provider, removed.error().message);
    }
    setCheck(provider, Check::idle());
    bump();
}

void ConnectModel::use(Provider provider, LinkKind kind) {
    Connections::choose(provider, kind);
    setCheck(provider, Check::idle());
    bump();
}

void ConnectModel::connected(Provider provider) {
    use(provider, LinkKind::app);
    emit frontWanted();
    test(provider);
}
