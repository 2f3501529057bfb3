#pragma once

#include "Cuewell/harness/views/FilmLook.h"
#include "Cuewell/harness/views/FilmRecorder.h"
#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/tour/TourModel.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Narrator;
class StallWatch;
class QQmlEngine;
class QQuickItem;
namespace platform {
class Clock;
}

// The screen film: the narrated introduction and then the whole guided tour,
// played by models of the film's own and drawn by their views at the notch
// of a window of the film's own, filmed into an MPEG-4 file without sound.
// It prints when each narration clip starts ("say"), in seconds since the
// recording began, and every stop of the GUI thread longer than 35 ms
// ("held"), and why a clip could not be played, which is still said by its
// times ("clip ... not played: "). GUI thread only.
class Film : public QObject {
    Q_OBJECT
public:
    using Say = std::function<void(const QString&)>;

    // The film's frames: twice the window's points, 60 a second.
    static constexpr int scale = 2;
    static constexpr int rate = 60;
    // The camera housing both models are given.
    static constexpr double housingTop = 38;
    static constexpr double housingWidth = 209;
    // The stall watch ticks 120 times a second and reports a gap longer
    // than this.
    static constexpr std::chrono::milliseconds stallTick{8};
    static constexpr std::chrono::milliseconds stallLimit{35};

    // Whether a gap between two ticks of the stall watch is reported.
    static bool reported(std::chrono::steady_clock::duration gap);
    // The size the tour grows from: the introduction's open panel.
    static QSizeF tourFrom(bool island, double top);

    Film(Narrator& narrator, platform::Clock& clock, QObject* parent = nullptr);
    ~Film() override;

    // Films into the file, printing with `say`; the reason when the film
    // failed. Nothing is filmed without a screen.
    QCoro::Task<platform::Outcome<>> shoot(QString file, Say say);
    // What the recording did.
    FilmRecorder::Figures figures() const { return recorder_.figures(); }

    // The film mode: films into `file`, prints "film failed: " and the
    // reason when it failed, and ends with 0.
    static QCoro::Task<> run(QString file, Say say, std::function<void(int)> end);

private:
    // Replaces the window's view with `view` over the backdrop; the QML
    // errors when it did not load.
    platform::Outcome<> put(const QUrl& view, std::unique_ptr<QObject> model);
    // From the recording's start to the tour's close: the say hook, the
    // stall watch, the introduction and the whole tour.
    QCoro::Task<platform::Outcome<>> play(Say say, StallWatch& stalls);
    // Waits on the clock until `done` answers true, looking every `every`,
    // at most `limit`; fails with `late` past the limit, or as soon as the
    // recording failed.
    QCoro::Task<platform::Outcome<>> waitFor(std::function<bool()> done, std::chrono::milliseconds every,
                                             std::chrono::milliseconds limit, QString late);
    // Waits on the clock, failing as soon as the recording failed.
    QCoro::Task<platform::Outcome<>> hold(std::chrono::milliseconds span);
    // Stops the recording and waits until the encoder finished the file.
    QCoro::Task<platform::Outcome<>> finish();
    double sinceBegan(FilmRecorder::Moment moment) const;

    Narrator& narrator_;
    platform::Clock& clock_;
    IntroModel intro_;
    TourModel tour_;
    FilmLook look_;
    FilmRecorder recorder_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickItem> backdrop_;
    std::unique_ptr<QObject> viewModel_;
    std::unique_ptr<QQuickItem> view_;
    bool introDone_ = false;
};
