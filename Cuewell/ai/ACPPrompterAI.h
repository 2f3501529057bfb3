#pragma once

#include "Cuewell/ai/RPCPrompterAI.h"
#include "Platform/clock/Clock.h"

#include <QHash>
#include <QJsonArray>

#include <chrono>
#include <optional>

// Answers through the user's own Gemini plan: runs Antigravity ("agy acp"),
// or else the Gemini command-line tool ("gemini --acp"), as a child process
// speaking the Agent Client Protocol. `start` opens one session, picks a
// model and warms the session up with the rules; every turn is one prompt
// of that session. The agent gets no file system and no terminal, and every
// permission it asks for is refused.
//
// The agent's updates name no prompt, so a session runs one prompt at a
// time: a new turn while one runs cancels it, and its prompt goes only
// once the agent has answered the cancelled one, which it does after the
// last words of that prompt. Whatever it says until then is dropped.
class ACPPrompterAI final : public RPCPrompterAI {
public:
    static constexpr std::chrono::seconds initializeLimit{30};
    static constexpr std::chrono::seconds sessionLimit{30};
    static constexpr std::chrono::seconds modelLimit{10};
    static constexpr std::chrono::seconds warmUpLimit{60};
    // How long a cancelled prompt may go on before the agent is taken for
    // stuck and ended; a turn sent meanwhile waits for it that long at most.
    static constexpr std::chrono::seconds cancelLimit{5};

    explicit ACPPrompterAI(std::optional<QString> model = std::nullopt, QObject* parent = nullptr);

    const std::optional<QString>& model() const { return model_; }

    // The model to use of those the agent offers: a known quick Gemini
    // model, else the first quick ("-low") Gemini model, else none.
    static std::optional<QString> preferredModel(const QStringList& offered);

    // The sentence for a turn stopped because the agent started a tool.
    static QString toolRefusedText(const QString& kind);
    // The sentence for an agent ended because it went on with a cancelled prompt.
    static QString cancelIgnoredText();

    // A turn is answered, or waits for the cancelled prompt to end.
    bool busy() const override;

private:
    struct Turn {
        int number = 0;
        QJsonArray prompt;
    };

    QCoro::Task<platform::Outcome<AIFailure>> starting(QString rules, QString home) override;
    QCoro::Task<> sending(int turn, QString session, QString text, QStringList images) override;
    void received(const QByteArray& line) override;
    void dropTurns() override;
    void promptReplied(const QJsonObject& reply);
    void handle(const QJsonObject& message);
    void refuseTool(const QJsonObject& call);
    // Writes the turn's prompt; it becomes the active turn.
    void prompt(const QString& session, const Turn& turn);
    // Asks the agent to stop the prompt last sent and gives it cancelLimit to end it.
    void cancelPrompt(const QString& session);
    void cancelOverdue(qint64 id);

    std::optional<QString> model_;
    QHash<qint64, int> prompts_;
    // The prompt last sent: the active turn's, while there is one.
    qint64 lastPrompt_ = 0;
    // The prompt cancelled (for a new turn or for a tool), until the agent
    // answers it. The agent says all it says of a prompt before it answers
    // the prompt, so until then every word belongs to that prompt.
    std::optional<qint64> ending_;
    platform::ScheduledWork endingLimit_;
    // The newest turn sent while a prompt was ending; it goes once it ended.
    std::optional<Turn> waiting_;
};
