/*
 * Shows the slides full screen, passes the window's keys to the three actions and takes the window
 * down with a fade. open() gets the pages and the screen before it touches the model, so a failed
 * opening changes nothing. close() lets go of window_ at once, which allows a new open() while the
 * old window is still fading.
 */
#include "Cuewell/talks/views/Stage.h"

#include "Cuewell/talks/views/StagePages.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "Platform/app/X11Desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QUrl& stageViewSource() {
    static const QUrl source(QStringLiteral("qrc:/qt/qml/Cuewell/talks/views/StageView.qml"));
    return source;
}

}  // namespace

Stage::Stage(QQmlEngine* engine, QObject* parent) : QObject(parent), engine_(engine) {}

// The windows are deleted in the body because members are destroyed after it, and the windows were
// given a pointer to model_. A window already gone leaves a null QPointer, which is harmless to
// delete.
Stage::~Stage() {
    delete window_.data();
    for (const QPointer<platform::StageWindow>& closing : closing_) {
        delete closing.data();
    }
}

std::optional<qsizetype> Stage::screen(const QList<platform::ScreenInfo::Screen>& screens) {
    if (screens.isEmpty()) {
        return std::nullopt;
    }
    // The size test keeps a single screen out of the loop whatever its kind, and the fallback then
    // gives index 0.
    for (qsizetype index = 0; index < screens.size() && screens.size() > 1; ++index) {
        if (!platform::ScreenInfo::builtIn(screens[index].name)) {
            return index;
        }
    }
    return screens.size() - 1;
}

void Stage::open(const Deck& deck, const Flow& flow) {
    if (window_ || !deck.pdf) {
        return;
    }
    std::shared_ptr<PdfStagePages> pages = PdfStagePages::open(*deck.pdf);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<platform::ScreenInfo::Screen> described;
    for (QScreen* each : screens) {
        platform::ScreenInfo::Screen info;
        info.name = each->name();
        info.geometry = each->geometry();
        info.scale = each->devicePixelRatio();
        described.append(info);
    }
    const std::optional<qsizetype> chosen = screen(described);
    if (!pages || !chosen) {
        return;
    }
    ++openings_;
    // The descriptions were appended in the order of the screens, so the chosen index fits both
    // lists.
    QScreen* target = screens[*chosen];
    model_.load(deck, flow, std::move(pages), target->geometry().size(), target->devicePixelRatio());

    auto* window = new platform::StageWindow(
        engine_, stageViewSource(), {{QStringLiteral("model"), QVariant::fromValue(&model_)}}, target, placement_);
    WindowEnvironment* environment = WindowEnvironment::of(window);
    // The signal tells of changes only, so the present value is copied first.
    model_.setReduceMotion(environment->reduceMotion());
    connect(environment, &WindowEnvironment::reduceMotionChanged, &model_,
            [this, environment] { model_.setReduceMotion(environment->reduceMotion()); });
    // The action is looked up at each key press, so one assigned after the opening still takes
    // effect.
    connect(window, &platform::StageWindow::next, this, [this] { onNext(); });
    connect(window, &platform::StageWindow::back, this, [this] { onBack(); });
    connect(window, &platform::StageWindow::end, this, [this] { onEnd(); });
    window_ = window;
    window->open();
    number_ = window->winId();
    if (above_ && above_->isVisible() && above_->screen() == target) {
        // A window manager keeps a full-screen window over every other of
        // its layer but its own transients: the panel becomes one of the
        // stage's while they share the screen, and is raised over it.
        platform::X11Desktop::setTransientFor(above_->winId(), window->winId());
        above_->raise();
        // Kept apart from above_, which keepAbove() can change while the stage is open; close()
        // has to release the window that was actually tied.
        overlaid_ = above_;
    }
}

void Stage::close() {
    if (!window_) {
        return;
    }
    platform::StageWindow* window = window_;
    window_ = nullptr;
    if (overlaid_) {
        platform::X11Desktop::setTransientFor(overlaid_->winId(), 0);
        overlaid_ = nullptr;
    }
    // Keys stop acting at once.
    disconnect(window, nullptr, this, nullptr);
    // Captured by value: if the stage closes at count 1 and opens again during the fade, the count
    // is 2 when the fade ends, and the model with the new deck is not unloaded.
    const int opening = openings_;
    closing_.append(window);
    connect(window, &QObject::destroyed, this, [this, window] { closing_.removeAll(window); });
    window->fadeOut([this, window, opening] {
        window->hide();
        window->deleteLater();
        // A stage opened again during the fade keeps its deck.
        if (openings_ == opening) {
            model_.unload();
        }
    });
}
