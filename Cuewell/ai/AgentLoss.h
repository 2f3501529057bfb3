#pragma once

#include <QString>

#include <optional>

class PrompterAI;

// How a back-end of a command-line agent ends its turns once the agent is
// gone. The back-end drops every turn the agent still owed and tells the
// loss once through its onFail, however many turns that were; each turn
// sent after the loss ends with the same words once its send has returned,
// one onFail each. Nothing is told once the back-end was stopped or
// destroyed. A member of the back-end it serves; GUI thread only.
class AgentLoss {
public:
    explicit AgentLoss(PrompterAI& owner) : owner_(owner) {}
    AgentLoss(const AgentLoss&) = delete;
    AgentLoss& operator=(const AgentLoss&) = delete;

    // What the user reads of a loss: its cause, a sentence, and what to do
    // next.
    static QString sentence(const QString& cause);
    // The sentence for an agent that ended while it was meant to answer:
    // `agent` as the user knows it, the status its process ended with.
    static QString stoppedText(const QString& agent, int status);

    // The agent is gone for `text`; the first loss is the one kept.
    void happened(const QString& text);
    bool lost() const { return text_.has_value(); }
    QString text() const { return text_.value_or(QString()); }

    // Says the loss through the owner's onFail, at once. The callback may
    // stop or destroy the owner: the caller touches nothing of it after.
    void tell() const;
    // Ends a turn sent after the loss: its onFail comes from the event loop.
    void refuse();
    // Turns sent after the loss that are still to be ended.
    bool owes() const { return refused_ > 0; }
    // The owner stopped: the turns still to be ended are told nothing.
    void forget() { refused_ = 0; }

private:
    PrompterAI& owner_;
    std::optional<QString> text_;
    int refused_ = 0;
};
