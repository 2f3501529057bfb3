/*
 * Builds CanvasPreviewStep values for tests, each from a default step with one action set; the
 * text actions pass through with(), while wait() stores its number itself.
 */
#pragma once

#include "HelvaneKit/canvas/CanvasPreviewStep.h"

#include <QString>

#include <optional>

// The steps of page previews in tests, one action each.
namespace previewsteps {

// The pointer to member selects which optional string is filled, so one helper serves every text
// action and the step's other fields keep their defaults.
inline CanvasPreviewStep with(std::optional<QString> CanvasPreviewStep::*action, const QString& text) {
    CanvasPreviewStep step;
    step.*action = text;
    return step;
}
inline CanvasPreviewStep click(const QString& selector) {
    return with(&CanvasPreviewStep::click, selector);
}
inline CanvasPreviewStep press(const QString& key) {
    return with(&CanvasPreviewStep::press, key);
}
inline CanvasPreviewStep waitFor(const QString& selector) {
    return with(&CanvasPreviewStep::waitFor, selector);
}
inline CanvasPreviewStep goTo(const QString& address) {
    return with(&CanvasPreviewStep::goTo, address);
}
inline CanvasPreviewStep eval(const QString& script) {
    return with(&CanvasPreviewStep::eval, script);
}
// Fills two fields: the selector is the action itself, and the second argument travels beside it
// in value.
inline CanvasPreviewStep fill(const QString& selector, const QString& value) {
    CanvasPreviewStep step = with(&CanvasPreviewStep::fill, selector);
    step.value = value;
    return step;
}
inline CanvasPreviewStep wait(double milliseconds) {
    CanvasPreviewStep step;
    step.wait = milliseconds;
    return step;
}

}  // namespace previewsteps
