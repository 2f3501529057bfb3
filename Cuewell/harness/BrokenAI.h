#pragma once

#include "Cuewell/ai/PrompterAI.h"
#include "Platform/clock/Clock.h"

#include <QString>
#include <QStringList>

// An AI back-end that never reaches an AI and fails in one chosen,
// repeatable way, so the call prompter's start-up fallback, watchdog and
// rescue can be driven on cue. `how` names the way, exactly as written:
//   "offline"  the start fails with "no internet"; a send does nothing;
//   "half"     each send streams "Our", "Our warranty", "Our warranty is"
//              0.3 s apart and then falls silent;
//   "die"      each send reports "stopped (9)" before it returns;
//   "late"     each send is answered whole 3.6 s later;
//   otherwise  (the failure scenario's "hang") a send is never answered.
// Delays run on the shared clock; the callbacks are read when a delivery
// falls due, so cleared callbacks deliver nothing, and a double that goes
// away delivers nothing more. It never touches the network, the files or
// the log; `busy` stays false and `stop` does nothing. GUI thread only.
class BrokenAI : public PrompterAI {
    Q_OBJECT
public:
    explicit BrokenAI(QString how, QObject* parent = nullptr);

    const QString& how() const { return how_; }

    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override;
    void send(int turn, const QString& text, const QStringList& images) override;

    // The partial answers of "half", their spacing, and the late answer
    // with its delay.
    static const QStringList& halfAnswers();
    static constexpr platform::Milliseconds halfSpacing{300};
    static QString lateAnswer();
    static constexpr platform::Milliseconds lateDelay{3600};

private:
    // Delivers the partial answer at `index` of "half" and schedules the
    // next one.
    void streamHalf(int turn, qsizetype index);

    const QString how_;
};
