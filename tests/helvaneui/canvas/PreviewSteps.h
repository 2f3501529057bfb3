#pragma once

#include "HelvaneKit/canvas/CanvasPreviewStep.h"

#include <QString>

// The steps of page previews in tests, one action each.
namespace previewsteps {

inline CanvasPreviewStep click(const QString& selector) {
    CanvasPreviewStep step;
    step.click = selector;
    return step;
}
inline CanvasPreviewStep fill(const QString& selector, const QString& value) {
    CanvasPreviewStep step;
    step.fill = selector;
    step.value = value;
    return step;
}
inline CanvasPreviewStep press(const QString& key) {
    CanvasPreviewStep step;
    step.press = key;
    return step;
}
inline CanvasPreviewStep wait(double milliseconds) {
    CanvasPreviewStep step;
    step.wait = milliseconds;
    return step;
}
inline CanvasPreviewStep waitFor(const QString& selector) {
    CanvasPreviewStep step;
    step.waitFor = selector;
    return step;
}
inline CanvasPreviewStep goTo(const QString& address) {
    CanvasPreviewStep step;
    step.goTo = address;
    return step;
}
inline CanvasPreviewStep eval(const QString& script) {
    CanvasPreviewStep step;
    step.eval = script;
    return step;
}

}  // namespace previewsteps
