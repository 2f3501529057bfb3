#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Defaults;
}

// The user's arrangement of one tab's widget board: the tile order, the
// tiles' spans in board columns and the hidden tiles, each tile named by
// its id (its place in the tab's widget list, a hyphen and the widget's
// name). Kept in the user defaults under "helvane.widgetBoard." and the
// tab's id, as the bytes of a JSON object {"order", "sizes", "hidden"}.
struct BoardLayout {
    QStringList order;
    QMap<QString, qint64> sizes;
    QStringList hidden;

    bool operator==(const BoardLayout&) const = default;

    static QString keyOf(const QString& tab);
    // The layout stored for the tab; the empty layout when nothing usable
    // is stored (no entry, no bytes, not JSON, a member missing or of
    // another type).
    static BoardLayout load(const QString& tab);
    static BoardLayout load(const QString& tab, const platform::Defaults& defaults);
    // Stores the layout for the tab, over what was there.
    void save(const QString& tab) const;
    void save(const QString& tab, platform::Defaults& defaults) const;

    QByteArray json() const;
    static std::optional<BoardLayout> fromJson(const QByteArray& json);
};

// The rules of the widget board over its tab's widget list and layout.
struct WidgetBoard {
    static constexpr int columns = 3;
    static constexpr double gap = 10;
    // A column's width before the board's width is known.
    static constexpr double unmeasuredColumn = 196;

    // The tile ids of a widget list: "0-clock", "1-now_playing", ...
    static QStringList tileIds(const QStringList& widgets);
    // The widget a tile id names.
    static QString name(const QString& id);
    static int defaultSize(const QString& name);
    // The tile's span: the stored one held within 1 to 3, else the widget's
    // default.
    static int span(const QString& id, const BoardLayout& layout);
    // The tiles shown, in order: the arranged ones still on the board, then
    // the new ones in list order, without the hidden ones.
    static QStringList ordered(const QStringList& widgets, const BoardLayout& layout);
    // The layout with a shown tile moved in front of another (to the end
    // when the other is not shown); none when `from` is not shown.
    static std::optional<BoardLayout> moved(const QStringList& widgets, const BoardLayout& layout, const QString& from,
                                            const QString& before);
    // A tile's width in points on a board of that measured width (0 or less
    // while unmeasured); a board narrower than its two gaps has columns of 0.
    static double width(const QString& id, const BoardLayout& layout, double boardWidth);
};
