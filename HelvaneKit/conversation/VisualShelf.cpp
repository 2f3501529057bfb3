/*
 * Keeps canvases in arrival order: add updates a known key or appends a new one, and views picks
 * out one turn's items.
 */
#include "HelvaneKit/conversation/VisualShelf.h"

#include <algorithm>

void VisualShelf::add(const CanvasView& view, const std::optional<QString>& turn) {
    const auto stored =
        std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.view.key() == view.key(); });
    if (stored != items_.end()) {
        // An equal revision also replaces: with 3 stored, another 3 overwrites it and a 2 is
        // ignored.
        if (view.rev() >= stored->view.rev()) {
            stored->view = view;
        }
        return;
    }
    items_.append(Item{view, turn});
    if (items_.size() > limit) {
        items_.remove(0, items_.size() - limit);
    }
}

QList<CanvasView> VisualShelf::views(const QString& forTurn) const {
    QList<CanvasView> filed;
    for (const Item& item : items_) {
        if (item.turn == forTurn) {
            filed.append(item.view);
        }
    }
    return filed;
}
