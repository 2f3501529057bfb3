#include "Cuewell/style/views/TalkNotch.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/NotchScreen.h"
#include "Cuewell/prompter/views/FirstClickView.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/style/TalkModel.h"
#include "Cuewell/style/TalkNotchModel.h"
#include "Cuewell/style/views/TalkNotchViewModel.h"
#include "Platform/app/DesktopAppearance.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/desktop/ActiveWindowWatch.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

const QUrl talkNotchViewSource(QStringLiteral("qrc:/qt/qml/Cuewell/style/views/TalkNotchView.qml"));

// A size's number in its shortest decimal form, with at least one decimal.
QString talkNotchNumber(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e')) {
        text += QStringLiteral(".0");
    }
    return text;
}

QString wayName(TalkModel::Way way) {
    switch (way) {
    case TalkModel::Way::Say:
        return QStringLiteral("say");
    case TalkModel::Way::Ask:
        return QStringLiteral("ask");
    case TalkModel::Way::Write:
        return QStringLiteral("write");
    }
    return {};
}

// Asks for the microphone with the panel, while it is there, folded out of
// the way. Everything it uses is its own: the hook that called it may be
// replaced while it waits.
QCoro::Task<bool> askFolded(QPointer<TalkNotchModel> panel, TalkNotchAsking asking) {
    if (panel && asking.unasked && asking.unasked()) {
        co_await panel->ask(asking.request);
    }
    co_return !asking.allowed || asking.allowed();
}

}  // namespace

// One opening's model, window and view, dropped view first, and what it
// changed on the speaking-style model.
struct TalkNotch::Showing {
    QPointer<TalkModel> talk;
    std::function<QCoro::Task<bool>()> earlierHook;
    std::unique_ptr<TalkNotchModel> model;
    std::unique_ptr<platform::NotchPanelWindow> window;
    std::unique_ptr<TalkNotchViewModel> viewModel;
    std::unique_ptr<FirstClickView> view;
    std::unique_ptr<platform::ActiveWindowWatch> watch;
    // The window the panel gave the keyboard back to: its coming forward
    // is the panel's doing, not the user leaving. When it went back to no
    // window, the window the window manager makes active next is the
    // panel's doing too, whichever it is.
    std::optional<quint32> handedBackTo;
};

TalkNotch::TalkNotch(platform::Defaults& defaults, platform::Clock& clock, TalkNotchVoice voice, TalkNotchAsking asking,
                     QObject* parent)
    : QObject(parent), defaults_(defaults), clock_(clock), voice_(std::move(voice)), asking_(std::move(asking)) {
    placement = [] { return PrompterHost::placement ? PrompterHost::placement() : QString(); };
    screens = [this] { return NotchPanel::screensOf(defaults_); };
    reduceMotion = [] { return platform::DesktopAppearance::shared().reduceMotion(); };
    pointer = [] { return QPointF(QCursor::pos()); };
}

TalkNotch::~TalkNotch() {
    speech_.cancel();
    if (showing_) {
        remove(showing_);
    }
}

TalkNotchModel* TalkNotch::model() const {
    return showing_ ? showing_->model.get() : nullptr;
}

platform::NotchPanelWindow* TalkNotch::panel() const {
    return showing_ ? showing_->window.get() : nullptr;
}

void TalkNotch::open(TalkModel& talk, std::optional<QSizeF> from, std::function<void()> then) {
    const std::optional<NotchScreen> chosen = showing_ ? std::nullopt : NotchScreen::choose(screens(), placement());
    if (!chosen) {
        if (then) {
            then();
        }
        return;
    }
    done_ = std::move(then);
    const double height = std::min(chosen->screen.frame.height() - screenGap, tallestPanel);
    const double safeTop = chosen->screen.safeAreaTop;
    frame_ = chosen->frame(panelWidth, height, safeTop > 0 ? safeTop + islandGap : islandDrop);

    auto showing = std::make_shared<Showing>();
    showing->talk = &talk;
    showing->model = std::make_unique<TalkNotchModel>(
        talk,
        TalkNotchModel::Screen{chosen->top, chosen->island, chosen->notchWidth, chosen->screen.frame.height(),
                               chosen->screen.safeAreaTop > 0},
        clock_);
    TalkNotchModel& model = *showing->model;
    model.reduceMotion = reduceMotion();
    model.stopVoice = voice_.stop;
    if (from && *from != model.shape()) {
        model.startFrom(*from);
    }
    const QPointer<TalkNotch> self(this);
    model.onDone = [self] {
        if (self) {
            self->close();
        }
    };
    // The microphone is asked for with the panel folded out of the way of
    // whatever the desktop shows.
    showing->earlierHook = talk.microphoneAllowed;
    talk.microphoneAllowed = [panel = QPointer<TalkNotchModel>(&model), asking = asking_] {
        return askFolded(panel, asking);
    };
    // The narration stops as soon as the user starts something else.
    connect(&talk, &TalkModel::phaseChanged, &model, [&talk, &model] {
        if (talk.phase() != TalkModel::Phase::Idle) {
            model.stopNarration();
        }
    });
    connect(&talk, &TalkModel::wayChanged, &model, &TalkNotchModel::stopNarration);

    showing->window = std::make_unique<platform::NotchPanelWindow>(frame_.size().toSize());
    showing->viewModel = std::make_unique<TalkNotchViewModel>(model, voice_.narrator);
    showing->view = std::make_unique<FirstClickView>(*showing->window);
    showing->view->host(talkNotchViewSource,
                        {{QStringLiteral("model"), QVariant::fromValue(showing->viewModel.get())}});
    showing->watch = std::make_unique<platform::ActiveWindowWatch>();
    connect(showing->watch.get(), &platform::ActiveWindowWatch::activated, this, &TalkNotch::activated);
    connect(showing->window.get(), &platform::NotchPanelWindow::keyboardGivenBack, this,
            [shown = showing.get()](quint32 window) { shown->handedBackTo = window; });
    showing_ = showing;
    connect(&model, &TalkNotchModel::changed, this, &TalkNotch::followShape);
    followShape();
    showing->window->present();

    model.arrive();
    if (voice_.prepare) {
        voice_.prepare(clip());
    }
    speech_.cancel();
    speech_ = clock_.after(speaksAfter, this, [this] {
        TalkNotchModel* shown = this->model();
        if (shown && shown->page() == TalkNotchModel::Page::Talk && shown->talk().phase() == TalkModel::Phase::Idle &&
            voice_.say) {
            shown->setUnheard(voice_.say(clip()));
        }
    });
}

void TalkNotch::followShape() {
    if (!showing_) {
        return;
    }
    // Only the outline takes the pointer; the part above the window's top
    // edge is off the window. A resting panel with no height keeps a point
    // of it where it stands, so the window does not move and the view
    // shrinks in place.
    const QRectF reached = reach();
    showing_->window->setPanelFrame(
        QRectF(reached.left(), frame_.top(), reached.width(), std::max(1.0, reached.bottom() - frame_.top())));
}

QRectF TalkNotch::reach() const {
    if (!showing_) {
        return {};
    }
    const QSizeF shape = showing_->model->shape();
    return {frame_.center().x() - shape.width() / 2, frame_.top() - reachAbove, shape.width(),
            shape.height() + reachAbove};
}

bool TalkNotch::through() const {
    return !showing_ || !reach().contains(pointer());
}

void TalkNotch::activated(quint32 window, std::optional<qint64> process) {
    if (!showing_ || (process && *process == QCoreApplication::applicationPid())) {
        return;
    }
    if (const std::optional<quint32> handed = std::exchange(showing_->handedBackTo, std::nullopt);
        handed && (*handed == window || *handed == platform::PanelKeyboardFocus::noWindow)) {
        return;
    }
    showing_->model->fold();
}

void TalkNotch::goOn() {
    TalkNotchModel* shown = model();
    if (!shown) {
        return;
    }
    if (shown->page() == TalkNotchModel::Page::Talk) {
        shown->place();
    } else if (shown->onDone) {
        shown->onDone();
    }
}

void TalkNotch::close() {
    if (!showing_) {
        return;
    }
    const std::shared_ptr<Showing> closing = showing_;
    if (closing->talk) {
        closing->talk->cancel();
    }
    speech_.cancel();
    closing->model->stopNarration();
    closing->model->leave();
    const QPointer<TalkNotch> self(this);
    clock_.after(TalkNotch::closing, this, [self, weak = std::weak_ptr<Showing>(closing)] {
        const std::shared_ptr<Showing> gone = weak.lock();
        if (!self || !gone || gone != self->showing_) {
            return;
        }
        self->remove(gone);
        if (const std::function<void()> then = std::exchange(self->done_, nullptr)) {
            then();
        }
    });
}

void TalkNotch::remove(const std::shared_ptr<Showing>& showing) {
    // The microphone is asked for as the model itself would once the
    // panel is gone.
    if (showing->talk) {
        showing->talk->microphoneAllowed = showing->earlierHook;
    }
    disconnect(showing->model.get(), nullptr, this, nullptr);
    showing->watch.reset();
    showing->window->hide();
    showing_.reset();
}

QString TalkNotch::state() const {
    if (!showing_) {
        return QStringLiteral("gone");
    }
    const TalkNotchModel& shown = *showing_->model;
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    const QString page = shown.page() == TalkNotchModel::Page::Talk ? QStringLiteral("talk") : QStringLiteral("place");
    return page + u' ' + wayName(shown.talk().way()) + QStringLiteral(" folded ") + flag(shown.folded()) + u' ' + u'(' +
           talkNotchNumber(shown.shape().width()) + QStringLiteral(", ") + talkNotchNumber(shown.shape().height()) +
           u')' + QStringLiteral(" through ") + flag(through());
}
