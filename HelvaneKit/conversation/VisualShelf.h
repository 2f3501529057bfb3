#pragma once

#include "HelvaneKit/canvas/CanvasView.h"

#include <QList>
#include <QString>

#include <optional>

// The canvases that arrived during the conversation, each filed under the
// turn it belongs to, newest revision per key, at most `limit` of them. A
// plain value held by value; copies stay cheap because a canvas shares its
// group payloads immutably.
class VisualShelf {
public:
    static constexpr qsizetype limit = 40;

    struct Item {
        CanvasView view;
        // The client request identifier of the turn the canvas is filed under.
        std::optional<QString> turn;

        const QString& id() const { return view.key(); }
        bool operator==(const Item& other) const = default;
    };

    // A canvas whose key is on the shelf replaces the stored one in place,
    // keeping the item's position and turn, unless its revision is lower.
    // A new key is appended under the turn; past the limit the oldest items
    // are dropped, however often they were updated.
    void add(const CanvasView& view, const std::optional<QString>& turn);
    // The canvases filed under the turn, in shelf order; items without a
    // turn are never returned.
    QList<CanvasView> views(const QString& forTurn) const;

    const QList<Item>& items() const { return items_; }

    bool operator==(const VisualShelf& other) const = default;

private:
    QList<Item> items_;
};
