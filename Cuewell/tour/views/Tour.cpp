/*
 * Runs one showing of the tour at a time, from `play` to `end`. `play` finds the panel's place,
 * builds the window, view model and view, hooks itself to the shared model and starts the run. Key
 * presses on the window are turned into model calls by the event filter, and the model reports
 * back through `onSeen` and `onDone`. `end` then detaches the showing, records the tour, tells the
 * caller and hides the window later.
 */
#include "Cuewell/tour/views/Tour.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/NotchScreen.h"
#include "Cuewell/prompter/views/FirstClickView.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/tour/views/TourViewModel.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/clock/Clock.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

constexpr double tourPanelWidth = 600;
constexpr double tourOpenHeight = 282;
// The island floats this far under the screen's top band, or under the top
// edge of a screen without one.
constexpr double tourIslandGap = 4;
constexpr double tourIslandDrop = 5;
// With another panel following, the tour's panel stays this long after it
// handed over, so the next one is on the screen before it goes.
constexpr platform::Milliseconds tourHandOverOverlap{50};

const QUrl tourViewSource(QStringLiteral("qrc:/qt/qml/Cuewell/tour/views/TourView.qml"));

}  // namespace

// One showing's panel and what it shows, dropped view first.
struct Tour::Showing {
    // Members are destroyed in reverse order: the view refers to both the window and the view
    // model, so it has to stay last here.
    std::unique_ptr<platform::NotchPanelWindow> window;
    std::unique_ptr<TourViewModel> viewModel;
    std::unique_ptr<FirstClickView> view;
};

Tour::Tour(platform::Defaults& defaults, Narrator& narrator, Shortcuts* shortcuts, platform::Clock& clock,
           QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      narrator_(narrator),
      shortcuts_(shortcuts),
      clock_(clock),
      seen_(defaults, counts()),
      model_(narrator, clock) {
    placement = [] { return PrompterHost::placement(); };
    screens = [this] { return NotchPanel::screensOf(defaults_); };
}

Tour::~Tour() {
    // The callbacks' QPointer guard does not help during destruction, since it is cleared only in
    // QObject's destructor, after the members are gone. Emptying the callbacks keeps the model
    // from calling into a half-destroyed tour.
    model_.onDone = nullptr;
    model_.onSeen = nullptr;
}

platform::NotchPanelWindow* Tour::panel() const {
    return showing_ ? showing_->window.get() : nullptr;
}

std::optional<Tour::Placement> Tour::place(const QList<PanelScreen>& screens, const QString& choice) {
    const std::optional<NotchScreen> chosen = NotchScreen::choose(screens, choice);
    if (!chosen) {
        return std::nullopt;
    }
    Placement placed;
    placed.top = chosen->top;
    placed.notchWidth = chosen->notchWidth;
    placed.island = chosen->island;
    placed.housed = chosen->screen.safeAreaTop > 0;
    // A panel that hangs from the top edge also covers the top band, so its height grows by it: a
    // band of 32 gives 32 + 282 = 314. An island starts below the band and stays at 282.
    const double height = placed.island ? tourOpenHeight : placed.top + tourOpenHeight;
    const double drop = placed.top > 0 ? placed.top + tourIslandGap : tourIslandDrop;
    placed.frame = chosen->frame(tourPanelWidth, height, drop);
    return placed;
}

void Tour::play(const QList<TourScene>& scenes, bool goesOn, bool aloud, std::optional<QSizeF> from, Then then) {
    const auto refuse = [&then] {
        if (then) {
            then(std::nullopt);
        }
    };
    // A refused call changes nothing in the tour that may be showing; it only answers its own
    // caller.
    if (showing_ || scenes.isEmpty()) {
        refuse();
        return;
    }
    const std::optional<Placement> placed = place(screens(), placement());
    if (!placed) {
        refuse();
        return;
    }
    // The model is shared by all showings, so it is given this screen's measures each time, before
    // the view over it is made.
    model_.setTop(placed->top);
    model_.setIsland(placed->island);
    model_.setNotchWidth(placed->notchWidth);
    model_.setHoused(placed->housed);

    auto showing = std::make_shared<Showing>();
    showing->window = std::make_unique<platform::NotchPanelWindow>(placed->frame.size().toSize());
    showing->window->setKeyboardOnPress(true);
    showing->window->setPanelFrame(placed->frame);
    // The tour's panel keeps one size, whose strip at the top of the screen
    // other windows keep out of while it shows.
    showing->window->setRestingFrame(placed->frame);
    showing->viewModel = std::make_unique<TourViewModel>(model_, &narrator_, shortcuts_);
    showing->view = std::make_unique<FirstClickView>(*showing->window);
    showing->view->host(tourViewSource, {{QStringLiteral("model"), QVariant::fromValue(showing->viewModel.get())}});
    showing->window->present();
    showing->window->installEventFilter(this);
    showing_ = showing;

    const QPointer<Tour> self(this);
    model_.onSeen = [self](TourScene scene) {
        if (self) {
            self->seen_.record(scene);
        }
    };
    model_.goesOn = goesOn;
    model_.speaks = aloud;
    model_.setFrom(from);
    model_.onDone = [self, goesOn, then] {
        if (self) {
            self->end(goesOn, then);
        }
    };
    // The run starts last: whatever the model reports from inside this call finds the callbacks
    // and `showing_` already set.
    model_.run(scenes);
}

void Tour::end(bool goesOn, const Then& then) {
    // `showing_` is emptied first, so `showing()` is already false when the caller is told. The
    // local pointer, copied into the delayed call below, keeps the window, view model and view
    // alive until the hide has run.
    std::shared_ptr<Showing> taken = std::exchange(showing_, nullptr);
    if (taken) {
        taken->window->removeEventFilter(this);
    }
    // Every scene is recorded, even if the run was closed at its first one.
    seen_.recordAll();
    if (then) {
        then(goesOn ? std::optional<QSizeF>(model_.openSize()) : std::nullopt);
    }
    if (!taken) {
        return;
    }
    // The window goes on a later turn of the event loop, never inside one
    // of its own events.
    clock_.after(goesOn ? tourHandOverOverlap : platform::Milliseconds(0), this, [taken] { taken->window->hide(); });
}

// Takes only key presses that arrive at the current showing's window. Returning true stops a
// handled key there; anything else goes on its normal way.
bool Tour::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !showing_ || watched != showing_->window.get()) {
        return QObject::eventFilter(watched, event);
    }
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Right:
        model_.next();
        return true;
    case Qt::Key_Space:
        model_.toggle();
        return true;
    case Qt::Key_Escape:
        model_.close();
        return true;
    case Qt::Key_Left:
        model_.back();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
