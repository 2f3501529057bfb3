#pragma once

#include "Cuewell/ai/AIFailure.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

class PrompterAI;

// One question to a started AI client, as a numbered turn, and its answer
// awaited within a fixed limit: what the folder look of the works and the
// writers of the talks ask with.
class OneQuestion {
public:
    // How long one question waits for its answer, from its sending on.
    static constexpr std::chrono::seconds answerLimit{240};

    // Sends `text` (with `images`) to a started client as turn `turn` and
    // gives the first answer it reports done for that turn. Fails with the
    // client's failure sentence, with "the AI didn't answer in time" once
    // the limit passes on the shared clock, and with `Cancelled` when the
    // client or the `until` object (when given) goes away first. Installs
    // the client's done and failure handlers and leaves them installed;
    // neither starts nor stops the client. GUI thread only.
    static QCoro::Task<platform::Result<QString, AIFailure>> ask(PrompterAI& ai, int turn, QString text,
                                                                 QStringList images, const QObject* until = nullptr);
};
