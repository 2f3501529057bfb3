#include "Cuewell/onboarding/views/Intro.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/onboarding/views/IntroViewModel.h"
#include "Cuewell/prompter/NotchScreen.h"
#include "Cuewell/prompter/views/FirstClickView.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Platform/app/DesktopAppearance.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

#include <algorithm>

namespace {

const QUrl introViewSource(QStringLiteral("qrc:/qt/qml/Cuewell/onboarding/views/IntroView.qml"));

}  // namespace

// One playing's model, panel and view, dropped view first.
struct Intro::Showing {
    std::unique_ptr<IntroModel> model;
    std::unique_ptr<platform::NotchPanelWindow> window;
    std::unique_ptr<IntroViewModel> viewModel;
    std::unique_ptr<FirstClickView> view;
};

Intro::Intro(platform::Defaults& defaults, Narrator& narrator, platform::Clock& clock, QObject* parent)
    : QObject(parent), defaults_(defaults), narrator_(narrator), clock_(clock) {
    placement = [] { return PrompterHost::placement ? PrompterHost::placement() : QString(); };
    screens = [this] { return NotchPanel::screensOf(defaults_); };
    reduceMotion = [] { return platform::DesktopAppearance::shared().reduceMotion(); };
}

Intro::~Intro() {
    if (showing_) {
        showing_->model->onDone = nullptr;
    }
}

IntroModel* Intro::model() const {
    return showing_ ? showing_->model.get() : nullptr;
}

platform::NotchPanelWindow* Intro::panel() const {
    return showing_ ? showing_->window.get() : nullptr;
}

void Intro::play(bool goesOn, Then then) {
    const std::optional<NotchScreen> chosen = showing_ ? std::nullopt : NotchScreen::choose(screens(), placement());
    if (!chosen) {
        if (then) {
            then(std::nullopt);
        }
        return;
    }
    auto showing = std::make_shared<Showing>();
    showing->model = std::make_unique<IntroModel>(narrator_, clock_);
    IntroModel& model = *showing->model;
    model.calm = reduceMotion();
    model.answersItself = answersItself;
    model.place(chosen->top, chosen->island, chosen->notchWidth, chosen->screen.safeAreaTop > 0);
    const QSizeF open = model.openSize();
    frame_ = chosen->frame(open.width(), open.height(), chosen->top > 0 ? chosen->top + islandGap : islandDrop);

    showing->window = std::make_unique<platform::NotchPanelWindow>(frame_.size().toSize());
    showing->viewModel = std::make_unique<IntroViewModel>(model, &narrator_);
    showing->view = std::make_unique<FirstClickView>(*showing->window);
    showing->view->host(introViewSource, {{QStringLiteral("model"), QVariant::fromValue(showing->viewModel.get())}});
    showing_ = showing;
    connect(&model, &IntroModel::changed, this, &Intro::followShape);
    followShape();
    showing->window->present();

    const QPointer<Intro> self(this);
    model.goesOn = goesOn;
    model.onDone = [self, goesOn, then] {
        if (self) {
            self->handOver(goesOn, then);
        }
    };
    model.run();
}

void Intro::followShape() {
    if (!showing_) {
        return;
    }
    // Only the drawn shape takes the pointer; clicks beside it reach the
    // windows beneath. A closed shape with no height keeps a point of it
    // where it stands, so the window does not move and the view grows in
    // place.
    const QSizeF shape = showing_->viewModel->shapeSize();
    showing_->window->setPanelFrame(
        QRectF(frame_.center().x() - shape.width() / 2, frame_.top(), shape.width(), std::max(1.0, shape.height())));
}

void Intro::handOver(bool goesOn, const Then& then) {
    std::shared_ptr<Showing> taken = std::exchange(showing_, nullptr);
    std::optional<QSizeF> size;
    if (taken && goesOn && taken->model->open()) {
        size = taken->model->openSize();
    }
    if (then) {
        then(size);
    }
    if (!taken) {
        return;
    }
    disconnect(taken->model.get(), nullptr, this, nullptr);
    // The window goes on a later turn of the event loop, never inside one
    // of its own events, and after the next panel is on the screen.
    clock_.after(size ? handOverOverlap : std::chrono::milliseconds(0), this, [taken] { taken->window->hide(); });
}
