#pragma once

#include "Cuewell/ai/AIFailure.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One way of asking an AI: an API-key streaming client or a command-line
// agent run on the user's subscription. The session holds one at a time,
// sets the callbacks, starts it once, sends it numbered turns and stops it;
// it never knows which kind it holds. Used on the GUI thread only.
class PrompterAI : public QObject {
    Q_OBJECT
public:
    using TurnHandler = std::function<void(int turn, const QString& text)>;
    using FailHandler = std::function<void(const QString& message)>;

    // The whole answer of a turn so far, again and again while it streams.
    TurnHandler onText;
    // The turn is finished; the text is the final answer.
    TurnHandler onDone;
    // Something went wrong; a short sentence for the user.
    FailHandler onFail;

    explicit PrompterAI(QObject* parent = nullptr);
    ~PrompterAI() override;

    // Answering a turn or holding turns that wait.
    virtual bool busy() const;
    // Makes the back-end ready for turns. `rules` is the system prompt,
    // `home` the folder the command-line agents work in.
    virtual QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home);
    // Starts a turn (numbered from 1 up); the outcome comes through the
    // callbacks, tagged with the same number. `images` are paths of JPEG
    // files to go with the text.
    virtual void send(int turn, const QString& text, const QStringList& images);
    // Ends the back-end.
    virtual void stop();

    // The environment of an agent: the allowed part of the program's own
    // (AgentEnvironment), with a search path of the usual install folders,
    // the login shell's path and the program's own path, and NO_COLOR=1.
    // Await LoginEnvironment::ready() first.
    static QProcessEnvironment environment();
    static QProcessEnvironment environment(const QProcessEnvironment& own, const QString& home,
                                           const QString& loginPath);

    // One JSON object as compact bytes followed by exactly one line feed
    // (line feeds inside strings are escaped).
    static QByteArray jsonLine(const QJsonObject& object);
    // One line of an agent read as a JSON object, or nothing when it is not
    // one. Bytes that are not UTF-8 are read as U+FFFD, so a stray byte costs
    // one character instead of the whole line's text.
    static std::optional<QJsonObject> jsonObject(const QByteArray& line);
};
