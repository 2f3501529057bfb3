#pragma once

#include "Cuewell/ai/EventStream.h"
#include "Cuewell/ai/PrompterAI.h"

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QPointer>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

// The back-end that asks a provider's streaming HTTP API with the user's own
// key. It keeps the call's conversation, sends all of it with every turn,
// reads the answer as server-sent events and reports the growing answer
// through the callbacks. Subclasses give the name, the request and the
// reading of one event. A failed turn is never retried; failures reach the
// user as one sentence of say().
class APIPrompterAI : public PrompterAI {
    Q_OBJECT
public:
    struct Message {
        enum class Role {
            user,
            assistant
        };
        Role role;
        QString text;
        // JPEG bytes; only the newest user message with images keeps them.
        QList<QByteArray> images;
        bool operator==(const Message&) const = default;
    };

    // A request and the JSON body that goes with it.
    struct HTTPRequest {
        QNetworkRequest request;
        QByteArray body;
    };

    // How long a transfer may stay quiet before it fails as timed out.
    static constexpr std::chrono::milliseconds turnTimeout{60'000};
    static constexpr std::chrono::milliseconds warmUpTimeout{30'000};

    // Cap on the answer's length in tokens.
    int maxTokens = 1024;
    // Asks the provider for more reasoning effort.
    bool careful = false;

    APIPrompterAI(QString key, QString model, QNetworkAccessManager& session, QObject* parent = nullptr);
    ~APIPrompterAI() override;

    bool busy() const override;
    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override;
    void send(int turn, const QString& text, const QStringList& images) override;
    void stop() override;

    // The provider's name for logs and sentences.
    virtual QString name() const;
    // The answer text one event carries, nothing, or the error it reports.
    virtual platform::Result<std::optional<QString>, APIError> text(const std::optional<QString>& event,
                                                                    const QJsonObject& data) const;
    // Whether the event is the provider's last one of a whole answer; an
    // answer whose stream ends before it was cut off.
    virtual bool isLast(const std::optional<QString>& event, const QJsonObject& data) const;

    const QString& model() const { return model_; }
    const QString& rules() const { return rules_; }
    const QList<Message>& history() const { return history_; }
    // Requests leave out the provider's speed settings once this is set.
    bool plain() const { return plain_; }
    std::optional<int> turn() const { return turn_; }
    const QString& partial() const { return partial_; }

    // Whether the error says the key itself was refused.
    static bool badKey(const AIFailure& failure);
    // The one sentence shown to the user for the error.
    static QString say(const AIFailure& failure, const QString& name);

protected:
    const QString& key() const { return key_; }

    // The whole request for the current history, rules and settings.
    virtual HTTPRequest request() const = 0;

    // Ends the current turn and keeps its partial answer in the history.
    void interrupt();
    // Adds a message, merging it into a last message of the same role and
    // thinning the images of earlier messages.
    void append(Message message);

private:
    void run(int turn);
    // One whole exchange outside the turns (the warm-up).
    QCoro::Task<platform::Result<QString, AIFailure>> complete(Message message);
    QPointer<EventStream> openStream(HTTPRequest request, std::chrono::milliseconds idleLimit,
                                     std::function<void(const QString&)> piece,
                                     std::function<void(const platform::Outcome<AIFailure>&)> end);

    QString key_;
    QString model_;
    QString rules_;
    QList<Message> history_;
    bool plain_ = false;
    QPointer<EventStream> task_;
    QPointer<EventStream> warmUp_;
    std::optional<int> turn_;
    QString partial_;
    QNetworkAccessManager& session_;
};
