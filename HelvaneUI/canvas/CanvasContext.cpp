/*
 * Builds the immutable data that contexts share, and forwards path checks and texts to what it
 * holds. Sending or drafting does nothing when the host gave no such action.
 */
#include "CanvasContext.h"

#include "HelvaneKit/canvas/CanvasPaths.h"
#include "Platform/places/Places.h"

#include <utility>

CanvasContext::CanvasContext() : CanvasContext({}, {}, {platform::Places::userHome()}) {}

CanvasContext::CanvasContext(CanvasProvider provider, CanvasActions actions, QStringList allowedRoots)
    : data_(std::make_shared<const Data>(
          Data{std::move(provider), std::move(actions), std::move(allowedRoots), BubbleTail::leading})) {}

CanvasContext CanvasContext::withBubbleTail(BubbleTail tail) const {
    CanvasContext context = *this;
    // Other contexts may share the data, so the tail is set in a copy. The result compares unequal
    // to its source even with the same tail, since equality compares the data pointers.
    Data data = *data_;
    data.bubbleTail = tail;
    context.data_ = std::make_shared<const Data>(std::move(data));
    return context;
}

platform::Result<QString> CanvasContext::confine(const QString& path) const {
    return CanvasPaths::confine(path, data_->allowedRoots);
}

void CanvasContext::send(const QString& text) const {
    if (data_->actions.send)
        data_->actions.send(text);
}

void CanvasContext::draft(const QString& text) const {
    if (data_->actions.draft)
        data_->actions.draft(text);
}
