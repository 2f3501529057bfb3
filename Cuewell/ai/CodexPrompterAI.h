#pragma once

#include "Cuewell/ai/RPCPrompterAI.h"

#include <QHash>

#include <chrono>
#include <optional>

// Answers through the user's own ChatGPT plan: runs Codex in its app-server
// mode as a child process, opens one ephemeral, read-only thread and warms
// it up with the rules; every turn is one turn of that thread and replaces
// the one before. The agent runs without tools, and whatever it still asks
// to do on the machine is declined.
class CodexPrompterAI final : public RPCPrompterAI {
public:
    static constexpr std::chrono::seconds requestLimit{30};
    static constexpr std::chrono::seconds interruptLimit{3};
    // How long `start` waits for the warm-up turn: 150 looks, 100 ms apart.
    static constexpr int warmUpLooks = 150;
    static constexpr std::chrono::milliseconds warmUpLookEvery{100};

    CodexPrompterAI(std::optional<QString> model, QString effort, QObject* parent = nullptr);

    // The configuration overrides that leave the agent without any tool.
    static QStringList noTools();

    const std::optional<QString>& model() const { return model_; }
    const QString& effort() const { return effort_; }

    // The sentence for a turn stopped because the agent began a tool.
    static QString toolRefusedText(const QString& kind);

private:
    QCoro::Task<platform::Outcome<AIFailure>> starting(QString rules, QString home) override;
    QCoro::Task<> sending(int turn, QString thread, QString text, QStringList images) override;
    void received(const QByteArray& line) override;
    void dropTurns() override;
    void handle(const QJsonObject& message);
    void refuse(const QJsonObject& request);
    void refuseTool(const QJsonObject& params);
    std::optional<int> turnOf(const QJsonObject& params) const;

    std::optional<QString> model_;
    QString effort_;
    std::optional<QString> turnID_;
    QHash<QString, int> turns_;
    bool warming_ = false;
};
