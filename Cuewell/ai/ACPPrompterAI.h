#pragma once

#include "Cuewell/ai/RPCPrompterAI.h"

#include <QHash>

#include <chrono>
#include <optional>

// Answers through the user's own Gemini plan: runs Antigravity ("agy acp"),
// or else the Gemini command-line tool ("gemini --acp"), as a child process
// speaking the Agent Client Protocol. `start` opens one session, picks a
// model and warms the session up with the rules; every turn is one prompt
// of that session. The agent gets no file system and no terminal, and every
// permission it asks for is refused.
class ACPPrompterAI final : public RPCPrompterAI {
public:
    static constexpr std::chrono::seconds initializeLimit{30};
    static constexpr std::chrono::seconds sessionLimit{30};
    static constexpr std::chrono::seconds modelLimit{10};
    static constexpr std::chrono::seconds warmUpLimit{60};
    // How long a new turn waits for the cancelled one to end: 20 looks, 50 ms apart.
    static constexpr int cancelLooks = 20;
    static constexpr std::chrono::milliseconds cancelLookEvery{50};

    explicit ACPPrompterAI(std::optional<QString> model = std::nullopt, QObject* parent = nullptr);

    const std::optional<QString>& model() const { return model_; }

    // The model to use of those the agent offers: a known quick Gemini
    // model, else the first quick ("-low") Gemini model, else none.
    static std::optional<QString> preferredModel(const QStringList& offered);

    // The sentence for a turn stopped because the agent started a tool.
    static QString toolRefusedText(const QString& kind);

private:
    QCoro::Task<platform::Outcome<AIFailure>> starting(QString rules, QString home) override;
    QCoro::Task<> sending(int turn, QString session, QString text, QStringList images) override;
    void received(const QByteArray& line) override;
    void promptReplied(const QJsonObject& reply);
    void handle(const QJsonObject& message);
    void refuseTool(const QJsonObject& call);

    std::optional<QString> model_;
    QHash<qint64, int> prompts_;
    // The prompt last sent: the active turn's, while there is one.
    qint64 lastPrompt_ = 0;
    // The prompt of a turn stopped for a tool, until the agent ends it. The
    // agent says all it says of a prompt before it answers the prompt, so
    // until then what it says belongs to the stopped turn, even when the
    // next turn was sent meanwhile.
    std::optional<qint64> refused_;
};
