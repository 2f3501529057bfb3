#pragma once

#include "Cuewell/onboarding/NarrationPart.h"
#include "Cuewell/tour/TourScene.h"
#include "Cuewell/tour/views/TourStageModel.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

// The stage view in a window of its own, on the tour panel's black, 540 ×
// 158 as the panel gives it, over a stage model the test drives.
class StageWindow {
public:
    StageWindow();
    // A stage already at that scene and time when its view is made, so
    // that nothing in it has anywhere to glide from.
    StageWindow(TourScene scene, const std::optional<NarrationPart>& part, double t);
    ~StageWindow();

    TourStageModel& stage() { return stage_; }
    QQuickWindow* window() const { return window_.get(); }
    QQuickItem* view() const { return view_; }
    // Shows the window and returns once it is on screen.
    bool show();
    // The scene at that time, drawn now.
    QImage grab(TourScene scene, const std::optional<NarrationPart>& part, double t);
    QImage grab();

    static QSize size() { return {540, 158}; }
    // The entry of the display list drawn under that name.
    QQuickItem* entry(const QString& name) const;
    // What an entry draws, placed and scaled inside its clip.
    static QQuickItem* body(QQuickItem* entry);

private:
    void load();

    TourStageModel stage_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* view_ = nullptr;
};

// How far apart two pictures of the same size are: the mean difference of
// their channels, 0 to 255.
double meanDifference(const QImage& a, const QImage& b);
