#pragma once

#include "Cuewell/ai/AgentChannel.h"
#include "Cuewell/ai/AgentProcess.h"
#include "Cuewell/ai/PrompterAI.h"

#include <QHash>

#include <chrono>
#include <memory>
#include <optional>

// Answers through the user's own ChatGPT plan: runs Codex in its app-server
// mode as a child process, opens one ephemeral, read-only thread and warms
// it up with the rules; every turn is one turn of that thread and replaces
// the one before. Whatever the agent asks to do on the machine is declined.
class CodexPrompterAI final : public PrompterAI {
public:
    static constexpr std::chrono::seconds requestLimit{30};
    static constexpr std::chrono::seconds interruptLimit{3};
    // How long `start` waits for the warm-up turn: 150 looks, 100 ms apart.
    static constexpr int warmUpLooks = 150;
    static constexpr std::chrono::milliseconds warmUpLookEvery{100};

    CodexPrompterAI(std::optional<QString> model, QString effort, QObject* parent = nullptr);
    ~CodexPrompterAI() override;

    bool busy() const override;
    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override;
    void send(int turn, const QString& text, const QStringList& images) override;
    void stop() override;

    const std::optional<QString>& model() const { return model_; }
    const QString& effort() const { return effort_; }

private:
    QCoro::Task<platform::Outcome<AIFailure>> starting(QString rules, QString home);
    QCoro::Task<> sending(int turn, QString thread, QString text, QStringList images);
    void received(const QByteArray& line);
    void handle(const QJsonObject& message);
    void refuse(const QJsonObject& request);
    std::optional<int> turnOf(const QJsonObject& params) const;
    void ended(int status);
    void write(const QJsonObject& message);

    std::optional<QString> model_;
    QString effort_;
    std::unique_ptr<AgentProcess> proc_;
    AgentChannel channel_;
    std::optional<QString> thread_;
    std::optional<QString> turnID_;
    QHash<QString, int> turns_;
    std::optional<int> active_;
    QString text_;
    bool warming_ = false;
    bool stopped_ = false;
    // Coroutines hold it weakly to learn that the back-end is gone.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
