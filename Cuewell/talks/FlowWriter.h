#pragma once

#include "Cuewell/ai/AIFailure.h"
#include "Cuewell/talks/Flow.h"
#include "Cuewell/talks/FlowModel.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct Deck;
class PrompterAI;

// Has an AI write the spoken flow of a deck: starts the author's client with
// the writing rules, asks for the lines of four slides at a time with each
// slide's marked picture and its pieces as text, reads the answer as one
// JSON object per line, repairs or drops what does not fit the deck, and
// joins the batches. One writer serves one write. GUI thread only.
class FlowWriter : public QObject {
    Q_OBJECT
public:
    // What the speaker asked for.
    struct Order {
        // A language name, written into the rules.
        QString language;
        // The whole talk's length; none for no fixed length.
        std::optional<int> minutes;
        // How the speaker talks.
        QString talk;
        // The speaker's own text for the talk.
        QString own;
        // What the speaker says about themselves and the talk.
        QString brief;
    };

    // The marked picture of a slide (index from 0), a JPEG file's path.
    using Pictures = std::function<std::optional<QString>(int slide)>;
    // Told the number of slides done before each batch.
    using Progress = std::function<void(int done)>;

    static constexpr int slidesAQuestion = 4;
    static constexpr int answerTokens = 16000;
    // Added to a question asked again after an answer without a usable line.
    static inline const QString onlyJson = QStringLiteral(" Only JSON objects, one per line.");

    explicit FlowWriter(QObject* parent = nullptr);
    ~FlowWriter() override;

    // Writes the flow; fails with the client's failure, the time limit, an
    // answer unusable twice for one batch, or `Cancelled`. Beats of batches
    // already done are dropped on a failure. The client is stopped at the
    // end in every case.
    QCoro::Task<platform::Result<Flow, AIFailure>> write(Deck deck, Order order, FlowModel model, Pictures pictures,
                                                         Progress progress);
    // Stops the write: the running client is stopped and a waiting question
    // ends at once. A cancelled writer stays cancelled.
    void cancel();
    bool cancelled() const { return cancelled_; }

    static QString rules(const Order& order, int slides);
    // The slides from `first` up to, not including, `end`, as the AI reads
    // them (numbers from 1).
    static QString describe(const Deck& deck, int first, int end);
    // The beats of an answer for the slides from `first` up to `end`.
    static QList<Beat> beats(const QString& answer, const Deck& deck, int first, int end);
    // The question of one batch.
    static QString question(const Deck& deck, int first, int end);

private:
    QCoro::Task<platform::Result<QString, AIFailure>> ask(const QString& text, const QStringList& images);
    QCoro::Task<platform::Result<Flow, AIFailure>> run(const Deck& deck, const Order& order, const Pictures& pictures,
                                                       const Progress& progress);

    std::unique_ptr<PrompterAI> ai_;
    // Lives while a question waits; dropping it ends the wait.
    std::unique_ptr<QObject> waiting_;
    int turn_ = 0;
    bool cancelled_ = false;
};
