/*
 * Hosts the QML stage view in a black window over a stage model and turns what it shows into
 * pictures of one fixed size. Both constructors end by loading the view against the model; after
 * that, a test changes the model and grabs the result, or looks up single items in the view's
 * tree. Pictures from two windows can then be compared by their mean channel difference.
 */
#include "StageWindow.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "SettingsScene.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

#include <cmath>

StageWindow::StageWindow() : engine_(testsupport::makeQmlEngine()), window_(std::make_unique<QQuickWindow>()) {
    load();
}

StageWindow::StageWindow(TourScene scene, const std::optional<NarrationPart>& part, double t)
    : engine_(testsupport::makeQmlEngine()), window_(std::make_unique<QQuickWindow>()) {
    stage_.show(scene, part);
    stage_.setT(t);
    load();
}

// Failed expectations are recorded without stopping, so a view that could not be made leaves view_
// null and the window plain black.
void StageWindow::load() {
    EXPECT_TRUE(Fonts::loadBundledFamily().ok());
    window_->resize(size());
    window_->setColor(Qt::black);
    QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/tour/views/TourStageView.qml")),
                            QQmlComponent::PreferSynchronous);
    EXPECT_TRUE(component.isReady()) << qPrintable(component.errorString());
    // The view gets a pointer to the member stage_, so the model has to outlive it.
    view_ = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("stage"), QVariant::fromValue(&stage_)}}));
    EXPECT_TRUE(view_);
    if (view_) {
        // The first call sets ownership, the second the place in the visual tree; without the
        // second nothing is drawn.
        view_->setParent(window_->contentItem());
        view_->setParentItem(window_->contentItem());
        view_->setSize(QSizeF(size()));
    }
}

StageWindow::~StageWindow() {
    // Deleted before the members go, while the window, the engine and the model it points to still
    // exist.
    delete view_;
}

bool StageWindow::show() {
    window_->show();
    const bool shown = testsupport::runUntil([this] { return window_->isExposed(); });
    testsupport::drainEvents();
    return shown;
}

QImage StageWindow::grab(TourScene scene, const std::optional<NarrationPart>& part, double t) {
    stage_.show(scene, part);
    stage_.setT(t);
    return grab();
}

QImage StageWindow::grab() {
    testsupport::drainEvents();
    // Scaling brings a capture from a high-density display back to 540 × 158, so one pixel is one
    // point.
    return window_->grabWindow().convertToFormat(QImage::Format_RGB32).scaled(size());
}

QQuickItem* StageWindow::entry(const QString& name) const {
    return findItem(view_, name);
}

QQuickItem* StageWindow::body(QQuickItem* entry) {
    // Passing null through lets a failed entry() lookup be handed straight in.
    return entry ? findItem(entry, QStringLiteral("body")) : nullptr;
}

double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        // The largest possible difference, so pictures that cannot be compared fail an upper limit
        // instead of passing it.
        return 255;
    }
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* two = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            total += std::abs(qRed(one[x]) - qRed(two[x])) + std::abs(qGreen(one[x]) - qGreen(two[x])) +
                     std::abs(qBlue(one[x]) - qBlue(two[x]));
        }
    }
    // One black pixel against white adds 765 to the total; over 540 × 158 × 3 = 255960 channels
    // that is about 0.003, so small local differences barely show.
    return total / (3.0 * left.width() * left.height());
}
