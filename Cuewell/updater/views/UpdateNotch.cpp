#include "Cuewell/updater/views/UpdateNotch.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/PrompterPlacement.h"
#include "Cuewell/prompter/views/FirstClickView.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/updater/views/UpdateNotchOutline.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/app/ScreenInfo.h"
#include "Platform/desktop/ActiveWindow.h"

#include <QCoro/QCoroSignal>
#include <QCursor>
#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <memory>

namespace {

// How far the island's pill stands below the screen's top edge, and the
// top when neither the housing nor the top bar gives one.
constexpr double islandDrop = 5;
constexpr double plainTop = 24;
// The outline counts as reached a little above the panel's top edge.
constexpr double reachAbove = 4;

QUrl notchView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/updater/views/UpdateNotchView.qml"));
}

}  // namespace

struct UpdateNotch::Window {
    platform::NotchPanelWindow panel{QSize(static_cast<int>(side), static_cast<int>(side))};
    FirstClickView view{panel};
};

UpdateNotch::UpdateNotch(platform::Defaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {
    pointer = [] { return QPointF(QCursor::pos()); };
    fullScreenInFront = [] { return platform::ActiveWindow::fullScreen(); };
}

UpdateNotch::~UpdateNotch() {
    leaving_.cancel();
    // The view goes before the model it shows.
    window_.reset();
}

platform::NotchPanelWindow* UpdateNotch::panel() const {
    return window_ ? &window_->panel : nullptr;
}

std::optional<UpdateNotch::Place> UpdateNotch::place(const platform::Defaults& defaults) {
    const QList<platform::ScreenInfo::Screen> screens = platform::ScreenInfo::screens(defaults);
    if (screens.isEmpty()) {
        return std::nullopt;
    }
    platform::ScreenInfo::Screen chosen = screens.constFirst();
    for (const platform::ScreenInfo::Screen& screen : screens) {
        if (screen.primary) {
            chosen = screen;
            break;
        }
    }
    PanelScreen placed;
    for (const PanelScreen& screen : NotchPanel::screensOf(defaults)) {
        if (screen.name == chosen.name) {
            placed = screen;
        }
    }
    const QString choice = PrompterHost::placement ? PrompterHost::placement() : QString();
    Place place;
    place.screen.island = PrompterPlacement::choose(choice, placed) == PrompterPlacement::island;
    place.screen.housed = placed.safeAreaTop > 0;
    place.screen.notchWidth = chosen.simulatedNotchWidth > 0 ? chosen.simulatedNotchWidth : 190;
    place.screen.top = chosen.simulatedNotchHeight > 0 ? chosen.simulatedNotchHeight
                       : chosen.topBar > 0             ? chosen.topBar
                                                       : plainTop;
    const QRectF screen(chosen.geometry);
    const double top = screen.top() + (place.screen.island ? islandDrop : 0);
    place.frame = QRectF(screen.center().x() - side / 2, top, side, side);
    return place;
}

QRectF UpdateNotch::black() const {
    if (!model_) {
        return {};
    }
    const QSizeF shape = model_->shape();
    return {frame_.center().x() - shape.width() / 2, frame_.top() - reachAbove, shape.width(),
            shape.height() + reachAbove};
}

void UpdateNotch::show(const Page& page, std::optional<platform::Seconds> hold) {
    const std::optional<Place> where = place(defaults_);
    if (!where) {
        return;
    }
    leaving_.cancel();
    if (model_) {
        if (growing_) {
            growing_ = page;
        } else {
            model_->go(page);
        }
        stay(hold);
        return;
    }
    open(*where, page);
    stay(hold);
}

void UpdateNotch::open(const Place& place, const Page& page) {
    model_ = std::make_unique<UpdateNotchModel>(place.screen);
    const QPointer<UpdateNotch> self(this);
    model_->onUpdate = [self] {
        if (self) {
            self->onUpdate();
        }
    };
    model_->onClose = [self] {
        if (self) {
            self->close();
        }
    };
    frame_ = place.frame;
    window_ = std::make_unique<Window>();
    onScreen_ = false;
    // Told on the render thread, and heard here while this window lives.
    connect(
        &window_->panel, &QQuickWindow::frameSwapped, &window_->panel,
        [self] {
            if (self && !self->onScreen_) {
                self->onScreen_ = true;
                emit self->onScreenChanged();
            }
        },
        Qt::QueuedConnection);
    QQuickItem* root = window_->view.host(notchView(), {{QStringLiteral("model"), QVariant::fromValue(model_.get())}});
    // Without a compositing manager the window shows only inside the outline.
    if (auto* outline = root ? root->findChild<UpdateNotchOutline*>(QStringLiteral("outline")) : nullptr) {
        platform::NotchPanelWindow& panel = window_->panel;
        connect(outline, &UpdateNotchOutline::polygonChanged, root, [&panel, outline, self] {
            panel.setDrawnOutline(outline, outline->polygon());
            if (self) {
                self->checkFit();
            }
        });
        outline_ = outline;
        // From the first frame on: a closed panel's outline may be empty
        // from the start and never change before the window shows.
        panel.setDrawnOutline(outline, outline->polygon());
    }
    connect(model_.get(), &UpdateNotchModel::shapeChanged, this, &UpdateNotch::followShape);
    followShape();
    window_->panel.present();
    // The new panel shows its closed shape first, then grows into the page.
    growing_ = page;
    QPointer<UpdateNotchModel> grown(model_.get());
    platform::Clock::shared().after(growAfter, this, [self, grown] {
        if (!self || !grown || grown != self->model_.get() || !self->growing_) {
            return;
        }
        const Page wanted = *self->growing_;
        self->growing_.reset();
        grown->go(wanted);
    });
}

void UpdateNotch::followShape() {
    if (!window_) {
        return;
    }
    checkFit();
    // The pointer reaches the windows beneath everywhere but on the
    // outline; the part above the panel's top edge is off the window. A
    // closed panel with no height keeps a point of it where it stands, so
    // the window does not move and the view shrinks in place.
    const QRectF reach = black();
    window_->panel.setPanelFrame(
        QRectF(reach.left(), frame_.top(), reach.width(), std::max(1.0, reach.bottom() - frame_.top())));
}

void UpdateNotch::stay(std::optional<platform::Seconds> hold) {
    if (!hold) {
        return;
    }
    if (hold->count() <= 0) {
        close();
        return;
    }
    auto left = std::make_shared<platform::Seconds>(*hold);
    const QPointer<UpdateNotch> self(this);
    leaving_ = platform::Clock::shared().every(tick, this, [self, left] {
        if (!self) {
            return;
        }
        if (self->black().contains(self->pointer())) {
            *left = std::max(*left, afterPointer);
        } else {
            *left -= tick;
        }
        if (left->count() <= 0) {
            self->leaving_.cancel();
            self->close();
        }
    });
}

QCoro::Task<> UpdateNotch::close() {
    if (!model_) {
        co_return;
    }
    leaving_.cancel();
    growing_.reset();
    const QPointer<UpdateNotch> self(this);
    const QPointer<UpdateNotchModel> closed(model_.get());
    model_->leave();
    co_await platform::Clock::shared().sleep(closing);
    if (self && closed && self->model_.get() == closed) {
        self->remove();
    }
}

void UpdateNotch::withdraw(const Page& page) {
    if (model_ && (growing_ ? *growing_ == page : model_->page() == page)) {
        close();
    }
}

void UpdateNotch::remove() {
    window_->panel.hide();
    window_.reset();
    model_.reset();
    fitted_ = false;
    onScreen_ = false;
    emit onScreenChanged();
    emit fittedChanged();
}

bool UpdateNotch::fitted() const {
    return !model_ || fitted_;
}

void UpdateNotch::checkFit() {
    const bool now = outline_ && model_ && outline_->size() == model_->shape();
    if (now != fitted_) {
        fitted_ = now;
        if (now) {
            emit fittedChanged();
        }
    }
}

QCoro::Task<> UpdateNotch::settled() {
    const QPointer<UpdateNotch> self(this);
    while (self && !self->fitted()) {
        co_await qCoro(self.data(), &UpdateNotch::fittedChanged);
    }
}

QCoro::Task<> UpdateNotch::drawn() {
    const QPointer<UpdateNotch> self(this);
    while (self && self->window_ && !self->onScreen_) {
        co_await qCoro(self.data(), &UpdateNotch::onScreenChanged);
    }
}

void UpdateNotch::back(const QList<ReleaseNotes>& notes) {
    show(Page::back());
    if (!model_) {
        return;
    }
    const QPointer<UpdateNotch> self(this);
    const auto handOn = [self, notes] {
        if (!self) {
            return;
        }
        if (notes.isEmpty() || self->fullScreenInFront()) {
            self->close();
            return;
        }
        self->show(Page::whatsNew(notes), notesHold);
    };
    // The page is held once it is in place: a new window takes seconds to
    // draw on a busy computer, and its outline as long to grow, and the
    // page would go unseen.
    const QPointer<UpdateNotchModel> shownModel(model_.get());
    const auto inPlace = std::make_shared<QList<QMetaObject::Connection>>();
    const auto holdOnce = [self, shownModel, inPlace, handOn] {
        const bool ours = self && shownModel && self->model_.get() == shownModel;
        const bool back = ours && (self->growing_ ? self->growing_ : self->model_->page()) == Page::back();
        if (back && (self->growing_ || !self->onScreen_ || !self->fitted_)) {
            return;
        }
        for (const QMetaObject::Connection& connection : *inPlace) {
            QObject::disconnect(connection);
        }
        // Another page or panel may have taken its place meanwhile.
        if (back) {
            self->leaving_ = platform::Clock::shared().after(backFor, self.data(), handOn);
        }
    };
    inPlace->append(connect(this, &UpdateNotch::onScreenChanged, this, holdOnce));
    inPlace->append(connect(this, &UpdateNotch::fittedChanged, this, holdOnce));
    holdOnce();
}
