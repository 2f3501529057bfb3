#pragma once

#include "Cuewell/ai/AgentChannel.h"
#include "Cuewell/ai/AgentProcess.h"
#include "Cuewell/ai/PrompterAI.h"

#include <QHash>

#include <chrono>
#include <memory>
#include <optional>

// Answers through the user's own Gemini plan: runs Antigravity ("agy acp"),
// or else the Gemini command-line tool ("gemini --acp"), as a child process
// speaking the Agent Client Protocol. `start` opens one session, picks a
// model and warms the session up with the rules; every turn is one prompt
// of that session. The agent gets no file system and no terminal, and every
// permission it asks for is refused.
class ACPPrompterAI final : public PrompterAI {
public:
    static constexpr std::chrono::seconds initializeLimit{30};
    static constexpr std::chrono::seconds sessionLimit{30};
    static constexpr std::chrono::seconds modelLimit{10};
    static constexpr std::chrono::seconds warmUpLimit{60};
    // How long a new turn waits for the cancelled one to end: 20 looks, 50 ms apart.
    static constexpr int cancelLooks = 20;
    static constexpr std::chrono::milliseconds cancelLookEvery{50};

    explicit ACPPrompterAI(std::optional<QString> model = std::nullopt, QObject* parent = nullptr);
    ~ACPPrompterAI() override;

    bool busy() const override;
    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override;
    void send(int turn, const QString& text, const QStringList& images) override;
    void stop() override;

    const std::optional<QString>& model() const { return model_; }

    // The model to use of those the agent offers: a known quick Gemini
    // model, else the first quick ("-low") Gemini model, else none.
    static std::optional<QString> preferredModel(const QStringList& offered);

private:
    QCoro::Task<platform::Outcome<AIFailure>> starting(QString rules, QString home);
    QCoro::Task<> sending(int turn, QString session, QString text, QStringList images);
    void received(const QByteArray& line);
    void promptReplied(const QJsonObject& reply);
    void handle(const QJsonObject& message);
    void ended(int status);
    void write(const QJsonObject& message);

    std::optional<QString> model_;
    std::unique_ptr<AgentProcess> proc_;
    AgentChannel channel_;
    std::optional<QString> session_;
    QHash<qint64, int> prompts_;
    std::optional<int> active_;
    QString text_;
    bool stopped_ = false;
    // Coroutines hold it weakly to learn that the back-end is gone.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
