#pragma once

#include "Cuewell/ai/Provider.h"
#include "Platform/clock/Clock.h"
#include "Platform/result/Result.h"
#include "Platform/workspace/Workspace.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// Connects the user's own plan of a provider through its command-line tool
// (Claude Code for Anthropic, Codex for OpenAI): installs the tool when it
// is missing, asks it whether it is signed in, and otherwise runs its
// sign-in, brings the sign-in page to the user's browser and, for Claude
// Code, types the code the user pastes. The phase tells the screens where
// the attempt stands. GUI thread only.
class Subscription : public QObject {
    Q_OBJECT
public:
    struct Phase {
        enum class Kind {
            idle,
            installing,
            opening,
            waiting,
            failed
        };
        Kind kind = Kind::idle;
        QString failure;  // the sentence of a failed attempt
        static Phase failed(QString sentence) { return {Kind::failed, std::move(sentence)}; }
        bool operator==(const Phase&) const = default;
    };

    // The shared connector of each provider, made on first use.
    static Subscription& claude();
    static Subscription& openai();

    // Opens a page in the user's browser (replaceable; the views set the
    // desktop's own handler).
    static inline std::function<void(const QUrl&)> show = [](const QUrl& page) { platform::Workspace::open(page); };
    // Settings: where the tools come from and the hosts a sign-in page may be on.
    static inline QString claudePackage = QStringLiteral("@anthropic-ai/claude-code");
    static inline QString codexPackage = QStringLiteral("@openai/codex");
    static inline QUrl claudeSetupPage = QUrl(QStringLiteral("https://docs.anthropic.com/en/docs/claude-code/setup"));
    static inline QUrl codexSetupPage = QUrl(QStringLiteral("https://developers.openai.com/codex/cli"));
    static inline QStringList anthropicSignInHosts{QStringLiteral("claude.ai"), QStringLiteral("claude.com"),
                                                   QStringLiteral("console.anthropic.com"),
                                                   QStringLiteral("platform.claude.com")};
    static inline QStringList openAISignInHosts{QStringLiteral("auth.openai.com")};

    static constexpr platform::Milliseconds pageLookEvery{200};
    static constexpr int pageLooks = 3000;
    static constexpr int byHandAfterLooks = 26;
    static constexpr platform::Milliseconds installLookEvery{1000};
    static constexpr int installLooks = 180;
    static constexpr qsizetype outputKept = 8000;
    // How long a sign-in status check may take.
    static constexpr platform::Milliseconds statusLimit{15000};
    // How long a typed code may leave the sign-in waiting before it counts
    // as not taken.
    static constexpr platform::Milliseconds codeVerdictAfter{20000};

    // One connector for a provider; the app uses the shared ones.
    explicit Subscription(Provider provider, QObject* parent = nullptr);
    ~Subscription() override;

    Provider provider() const { return provider_; }
    Phase phase() const { return phase_; }
    std::optional<bool> signedIn() const { return signedIn_; }
    bool asksCode() const { return asksCode_; }
    std::optional<QUrl> page() const { return page_; }
    std::optional<QUrl> byHand() const { return byHand_; }
    bool takesCode() const;

    // Starts connecting unless an attempt is under way; `then` runs once
    // the provider is signed in.
    void connect(std::function<void()> then);
    // Asks the user for a code from the page they can open by hand.
    void useCode();
    // Types a pasted code into the running sign-in.
    void give(const QString& code);
    // Stops the attempt and goes back to idle.
    void cancel();
    // Refreshes signedIn without signing in.
    QCoro::Task<> look();

    static QCoro::Task<bool> signedIn(Provider provider, QString tool);
    // The first acceptable sign-in address among the complete lines of text.
    static std::optional<QUrl> page(const QString& text, Provider provider);
    // Makes a private folder with the browser script; gives the script's path.
    static platform::Result<QString> notingBrowser();
    // The tools' environment: what AgentEnvironment lets a sign-in have, the
    // search path with the user's own install folder first, and `more`.
    static QProcessEnvironment environment(const QHash<QString, QString>& more);

signals:
    void phaseChanged();
    void signedInChanged();
    void asksCodeChanged();
    // The by-hand page became known (takesCode may have changed).
    void byHandChanged();

private:
    struct Trouble {
        bool cancelled = false;
        QString said;
    };
    using Step = platform::Outcome<Trouble>;

    QCoro::Task<> attempt(quint64 number, std::function<void()> then);
    QCoro::Task<Step> install(quint64 number);
    QCoro::Task<Step> waitForManualInstall(quint64 number);
    QCoro::Task<Step> signIn(quint64 number, QString tool);
    QCoro::Task<platform::Result<int, Trouble>> run(quint64 number, QString program, QStringList arguments,
                                                    QHash<QString, QString> more, bool types,
                                                    std::function<void(const QString&)> heard);
    void heard(const QString& piece);
    void startWatching(const QString& folder);
    void stopWatching();
    void look(const QString& folder, int count);
    bool current(quint64 number) const { return number == attempt_; }
    void setPhase(Phase phase);
    void setSignedIn(std::optional<bool> value);
    void setAsksCode(bool value);
    QString vendor() const;

    Provider provider_;
    Phase phase_;
    std::optional<bool> signedIn_;
    QPointer<QProcess> process_;  // the child of the current attempt
    std::optional<QUrl> page_;
    bool asksCode_ = false;
    std::optional<QUrl> byHand_;
    bool typing_ = false;
    quint64 attempt_ = 0;  // the running attempt; a new number abandons the old one
    QString output_;
    platform::ScheduledWork watcher_;
    platform::ScheduledWork codeVerdict_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
