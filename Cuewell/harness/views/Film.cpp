/*
 * Films the introduction and then the tour from views hosted in the recorder's own window, with
 * the narrator silent and its clips printed with their times. Shooting places the scenes, puts up
 * the first view, starts the recorder and lets the play run; finishing then waits for the encoder,
 * even after a failed play. The play swaps one view for the next and moves on by polling flags and
 * scene state. A recorder failure shows up in these waits and travels back as an outcome, which
 * the entry point prints.
 */
#include "Cuewell/harness/views/Film.h"

#include "Cuewell/harness/HarnessLogging.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/StallWatch.h"
#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/views/IntroViewModel.h"
#include "Cuewell/tour/TourScene.h"
#include "Cuewell/tour/views/TourViewModel.h"
#include "Platform/clock/Clock.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QUrl backdropSource(u"qrc:/qt/qml/Cuewell/harness/views/FilmView.qml"_s);
const QUrl introSource(u"qrc:/qt/qml/Cuewell/onboarding/views/IntroView.qml"_s);
const QUrl tourSource(u"qrc:/qt/qml/Cuewell/tour/views/TourView.qml"_s);

// The waits the film leaves open elsewhere are bounded here.
constexpr std::chrono::milliseconds firstFrameLimit = 5s;
constexpr std::chrono::milliseconds playLimit = 10min;

// The introduction's question answers itself after this many seconds.
constexpr double answers = 2.5;
// The tour grows from the introduction's open panel.
constexpr double grownWidth = 540;
constexpr double grownBelowTop = 276;

QString errorsOf(const QQmlComponent& component) {
    QStringList said;
    for (const QQmlError& error : component.errors()) {
        said.append(error.toString());
    }
    return said.join(u'\n');
}

}  // namespace

// A gap of exactly the limit is not reported, only a longer one.
bool Film::reported(std::chrono::steady_clock::duration gap) {
    return gap > stallLimit;
}

// The height includes the distance from the top except for an island: with a top of 32 the size is
// 540 by 308, for an island 540 by 276.
QSizeF Film::tourFrom(bool island, double top) {
    return {grownWidth, island ? grownBelowTop : top + grownBelowTop};
}

// The recorder is built from values of `look_`, so `look_` has to be declared before it in the
// class; members are initialised in the order of their declaration.
Film::Film(Narrator& narrator, platform::Clock& clock, QObject* parent)
    : QObject(parent),
      narrator_(narrator),
      clock_(clock),
      intro_(narrator, clock),
      tour_(narrator, clock),
      recorder_(FilmLook::size, scale, rate, look_.top(), look_.bottom()) {}

// The callback set on the introduction points at this film, so callbacks are cleared first. The
// view then goes before the model it shows, and the backdrop that holds the view goes last.
Film::~Film() {
    intro_.onDone = nullptr;
    tour_.onDone = nullptr;
    view_.reset();
    viewModel_.reset();
    backdrop_.reset();
}

// The engine and the backdrop are made on the first call and kept; later calls only exchange the
// view on the stage. If the new view cannot be made, the old one and its model stay in place.
platform::Outcome<> Film::put(const QUrl& view, std::unique_ptr<QObject> model) {
    if (!engine_) {
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent backdrop(engine_.get(), backdropSource, QQmlComponent::PreferSynchronous);
        backdrop_.reset(qobject_cast<QQuickItem*>(
            backdrop.createWithInitialProperties({{u"look"_s, QVariant::fromValue(&look_)}})));
        if (!backdrop_) {
            return platform::fail(errorsOf(backdrop));
        }
        backdrop_->setParentItem(recorder_.window().contentItem());
    }
    QQmlComponent component(engine_.get(), view, QQmlComponent::PreferSynchronous);
    std::unique_ptr<QQuickItem> made(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{u"model"_s, QVariant::fromValue(model.get())}})));
    if (!made) {
        return platform::fail(errorsOf(component));
    }
    // The backdrop must contain an item with this object name, as it becomes the parent of every
    // view put up.
    auto* stage = backdrop_->findChild<QQuickItem*>(u"stage"_s);
    made->setParentItem(stage);
    // Anchors are a grouped property of QML, so they are written through QQmlProperty. The view
    // then follows the size of the stage.
    QQmlProperty(made.get(), u"anchors.fill"_s).write(QVariant::fromValue(stage));
    // The view before goes ahead of the model it showed.
    view_ = std::move(made);
    viewModel_ = std::move(model);
    return {};
}

// Times count from the recorder's beginning; before that the answer is 0.
double Film::sinceBegan(FilmRecorder::Moment moment) const {
    const std::optional<FilmRecorder::Moment> began = recorder_.began();
    return began ? std::chrono::duration<double>(moment - *began).count() : 0.0;
}

// Looks in a fixed order: a recorder failure first, then the condition, then the time limit. A
// condition that comes true by the last look therefore still succeeds, even when the limit has
// just passed, and a failed recorder is not waited on until the limit.
QCoro::Task<platform::Outcome<>> Film::waitFor(std::function<bool()> done, std::chrono::milliseconds every,
                                               std::chrono::milliseconds limit, QString late) {
    const std::chrono::nanoseconds until = clock_.uptime() + limit;
    for (;;) {
        if (const auto failed = recorder_.failure()) {
            co_return platform::fail(*failed);
        }
        if (done()) {
            co_return platform::Outcome<>();
        }
        if (clock_.uptime() >= until) {
            co_return platform::fail(late);
        }
        co_await clock_.sleep(every);
    }
}

QCoro::Task<platform::Outcome<>> Film::hold(std::chrono::milliseconds span) {
    // The whole span passes first, so a failure during it is told only at its end.
    co_await clock_.sleep(span);
    if (const auto failed = recorder_.failure()) {
        co_return platform::fail(*failed);
    }
    co_return platform::Outcome<>();
}

QCoro::Task<platform::Outcome<>> Film::finish() {
    recorder_.stop();
    // Whether the recorder failed is asked only once it has finished, so that trouble while ending
    // the file is included.
    while (!recorder_.finished()) {
        co_await clock_.sleep(20ms);
    }
    if (const auto failed = recorder_.failure()) {
        co_return platform::fail(*failed);
    }
    co_return platform::Outcome<>();
}

QCoro::Task<platform::Outcome<>> Film::shoot(QString file, Say say) {
    Narrator::setSilent(true);
    // Without a screen nothing is filmed, and that counts as success.
    if (!QGuiApplication::primaryScreen()) {
        co_return platform::Outcome<>();
    }
    intro_.place(housingTop, false, housingWidth, true);
    tour_.setTop(housingTop);
    tour_.setNotchWidth(housingWidth);
    tour_.setHoused(true);
    const platform::Outcome<> shown = put(introSource, std::make_unique<IntroViewModel>(intro_, &narrator_));
    if (!shown.ok()) {
        co_return shown;
    }
    co_await clock_.sleep(500ms);
    const platform::Outcome<> started = recorder_.start(file);
    if (!started.ok()) {
        co_return started;
    }
    const QPointer<Film> self(this);
    // The callback goes through a guarded pointer and drops gaps within the limit; longer ones are
    // printed with their start in film time and their length in milliseconds.
    StallWatch stalls(stallTick, [self, say](const StallWatch::Gap& gap) {
        if (self && reported(gap.length)) {
            say(harnesstexts::filmHeld(self->sinceBegan(gap.from),
                                       std::chrono::duration<double, std::milli>(gap.length).count()));
        }
    });
    // The outcome is held back instead of returned at once, because the recorder still has to be
    // stopped and waited for.
    const platform::Outcome<> played = co_await play(say, stalls);
    // A failure too lets the encoder finish what was filmed.
    const platform::Outcome<> finished = co_await finish();
    const FilmRecorder::Figures figures = recorder_.figures();
    const auto ms = [](std::chrono::steady_clock::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    qCInfo(lcHarness).noquote() << harnesstexts::filmFigures(figures.drawn, figures.repeated, figures.busy,
                                                             ms(figures.longestHold), ms(stalls.longest()))
                                << harnesstexts::rendererFigures(ms(figures.rendering))
                                << harnesstexts::writerFigures(ms(figures.drawing), ms(figures.reading),
                                                               ms(figures.encoding));
    if (played.ok()) {
        co_await clock_.sleep(1s);
    }
    stalls.stop();
    // A failed play takes precedence over the finish, as it came first.
    const platform::Outcome<> outcome = played.ok() ? finished : played;
    co_return outcome;
}

QCoro::Task<platform::Outcome<>> Film::play(Say say, StallWatch& stalls) {
    // The waits' conditions are named: a temporary in a suspending
    // expression is not safe with every compiler.
    const std::function<bool()> recording = [this] { return recorder_.began().has_value(); };
    const QString noFirstFrame = harnesstexts::noFirstFrame();
    // Film times count from this moment, so the narrator's callbacks and the scenes wait for it.
    const platform::Outcome<> first = co_await waitFor(recording, 5ms, firstFrameLimit, noFirstFrame);
    if (!first.ok()) {
        co_return first;
    }
    const QPointer<Film> self(this);
    // The narrator is shared and may keep this callback after the film is gone, so the film is
    // reached through the guarded pointer and the time falls back to 0.
    narrator_.onSay = [self, say](const QString& clip) {
        const double at = self ? self->sinceBegan(std::chrono::steady_clock::now()) : 0.0;
        say(harnesstexts::filmSay(clip, at));
    };
    // A clip that cannot be played is still said by its times; the film
    // tells why nothing of it would be heard.
    narrator_.onTrouble = [say](const QString& clip, const QString& why) { say(harnesstexts::filmUnheard(clip, why)); };
    const platform::Outcome<> waited = co_await hold(2s);
    if (!waited.ok()) {
        co_return waited;
    }
    // Started after the two seconds of stillness, so the watch covers the scenes and not the start
    // of the recording.
    stalls.start();

    intro_.goesOn = true;
    intro_.answersItself = answers;
    // Only raises a flag; the wait below sees it within about 50 ms and goes on from there. It is
    // set before the introduction runs so that its end is not missed.
    intro_.onDone = [this] { introDone_ = true; };
    intro_.run();
    const std::function<bool()> introduced = [this] { return introDone_; };
    const QString introLate = harnesstexts::introductionNeverEnded();
    const platform::Outcome<> played = co_await waitFor(introduced, 50ms, playLimit, introLate);
    if (!played.ok()) {
        co_return played;
    }

    // The size comes from where the introduction stands now, and the tour is set open before its
    // view is made, so the view starts out from that state.
    tour_.setFrom(tourFrom(intro_.island(), intro_.top()));
    tour_.setOpen(true);
    const platform::Outcome<> shown = put(tourSource, std::make_unique<TourViewModel>(tour_, &narrator_, nullptr));
    if (!shown.ok()) {
        co_return shown;
    }
    tour_.run({tourscene::allCases.begin(), tourscene::allCases.end()});
    const std::function<bool()> toured = [this] {
        // The tour is over when its last scene has paused: with 7 scenes that is index 6, since 6
        // + 1 = 7. Reaching the last scene alone is not enough.
        return tour_.index() + 1 == tour_.scenes().size() && tour_.pausedAt().has_value();
    };
    const QString tourLate = harnesstexts::tourNeverEnded();
    const platform::Outcome<> ended = co_await waitFor(toured, 50ms, playLimit, tourLate);
    if (!ended.ok()) {
        co_return ended;
    }
    const platform::Outcome<> settled = co_await hold(500ms);
    if (!settled.ok()) {
        co_return settled;
    }
    tour_.close();
    // Keeps the recorder running after the close, so that the closing is on film.
    const platform::Outcome<> closed = co_await hold(800ms);
    co_return closed;
}

QCoro::Task<> Film::run(QString file, Say say, std::function<void(int)> end) {
    // Lives in this coroutine's frame, so it stays alive over all the awaits and is destroyed only
    // after `end` has been called.
    Film film(Narrator::shared(), platform::Clock::shared());
    const platform::Outcome<> shot = co_await film.shoot(file, say);
    if (!shot.ok()) {
        say(harnesstexts::filmFailed(shot.error().message));
    }
    // The status is 0 after a failure too; the printed line is what tells of it.
    end(0);
}
