/*
 * Stores a tab's board arrangement as compact JSON in the defaults and works out from it which
 * tiles to show, in what order and how wide. load() yields a default layout when the stored value
 * is absent or malformed, so callers need no error path. WidgetBoard turns widget names into ids
 * with tileIds(), and the layout's order, sizes and hidden list refer to those ids. ordered()
 * reconciles the stored ids with the present widgets, and moved() builds on it to return a new
 * layout, which the caller has to save.
 */
#include "HelvaneUI/widgets/BoardLayout.h"

#include "Platform/defaults/Defaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// All or nothing: one entry that is not a string rejects the whole list. A missing key arrives as
// an undefined value and is rejected as well, while an empty array is accepted.
std::optional<QStringList> textsOf(const QJsonValue& value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    QStringList texts;
    for (const QJsonValue& each : value.toArray()) {
        if (!each.isString()) {
            return std::nullopt;
        }
        texts.append(each.toString());
    }
    return texts;
}

std::optional<QMap<QString, qint64>> spansOf(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    QMap<QString, qint64> spans;
    const QJsonObject object = value.toObject();
    for (auto each = object.begin(); each != object.end(); ++each) {
        const double number = each.value().toDouble();
        // Whole numbers a 64-bit integer holds.
        if (!each.value().isDouble() || number != std::trunc(number) || std::abs(number) > 9.0e15) {
            return std::nullopt;
        }
        spans.insert(each.key(), qint64(number));
    }
    return spans;
}

}  // namespace

QString BoardLayout::keyOf(const QString& tab) {
    return u"helvane.widgetBoard."_s + tab;
}

BoardLayout BoardLayout::load(const QString& tab) {
    return load(tab, platform::Defaults::standard());
}

BoardLayout BoardLayout::load(const QString& tab, const platform::Defaults& defaults) {
    const QVariant stored = defaults.value(keyOf(tab));
    // json() is stored as a byte array, so a value of another type was not written by save() and
    // is not parsed.
    if (stored.typeId() != QMetaType::QByteArray) {
        return {};
    }
    return fromJson(stored.toByteArray()).value_or(BoardLayout{});
}

void BoardLayout::save(const QString& tab) const {
    save(tab, platform::Defaults::standard());
}

void BoardLayout::save(const QString& tab, platform::Defaults& defaults) const {
    defaults.set(keyOf(tab), json());
}

QByteArray BoardLayout::json() const {
    QJsonObject spans;
    for (auto each = sizes.begin(); each != sizes.end(); ++each) {
        spans.insert(each.key(), each.value());
    }
    return QJsonDocument(QJsonObject{{u"order"_s, QJsonArray::fromStringList(order)},
                                     {u"sizes"_s, spans},
                                     {u"hidden"_s, QJsonArray::fromStringList(hidden)}})
        .toJson(QJsonDocument::Compact);
}

// The three keys must all be present and well formed; a partly readable layout is refused, not
// filled in.
std::optional<BoardLayout> BoardLayout::fromJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    std::optional<QStringList> order = textsOf(object.value(u"order"_s));
    std::optional<QMap<QString, qint64>> sizes = spansOf(object.value(u"sizes"_s));
    std::optional<QStringList> hidden = textsOf(object.value(u"hidden"_s));
    if (!order || !sizes || !hidden) {
        return std::nullopt;
    }
    return BoardLayout{std::move(*order), std::move(*sizes), std::move(*hidden)};
}

// The index keeps repeated widgets apart: two "notes" become "0-notes" and "1-notes". It also
// means that a stored entry matches only while its widget keeps its place in the list.
QStringList WidgetBoard::tileIds(const QStringList& widgets) {
    QStringList ids;
    for (qsizetype index = 0; index < widgets.size(); ++index) {
        ids.append(QString::number(index) + u'-' + widgets.at(index));
    }
    return ids;
}

// Undoes tileIds() by cutting at the first hyphen after any leading ones, so later hyphens stay in
// the name: "2-a-b" gives "a-b". With nothing after that hyphen the part before it is the name,
// and an id without a hyphen is returned whole.
QString WidgetBoard::name(const QString& id) {
    qsizetype start = 0;
    while (start < id.size() && id.at(start) == u'-') {
        ++start;
    }
    const QString rest = id.mid(start);
    const qsizetype hyphen = rest.indexOf(u'-');
    if (hyphen < 0 || hyphen == rest.size() - 1) {
        return hyphen < 0 ? rest : rest.left(hyphen);
    }
    return rest.mid(hyphen + 1);
}

int WidgetBoard::defaultSize(const QString& name) {
    static const QStringList wide{u"now_playing"_s, u"lyrics"_s, u"today"_s, u"notes"_s, u"shelf"_s};
    return wide.contains(name) ? 2 : 1;
}

int WidgetBoard::span(const QString& id, const BoardLayout& layout) {
    const auto stored = layout.sizes.constFind(id);
    // Clamped while still 64 bits wide, since narrowing a huge stored number to int first could
    // turn it into an unrelated span.
    return stored == layout.sizes.constEnd() ? defaultSize(name(id)) : int(std::clamp<qint64>(*stored, 1, columns));
}

// Stored ids come first, without repeats or ids that no longer exist, then tiles the order does
// not mention, and hidden ones are dropped last. With tiles 0-a, 1-b and 2-c, a stored order of
// 2-c, 9-x and 1-b hidden, the result is 2-c, 0-a.
QStringList WidgetBoard::ordered(const QStringList& widgets, const BoardLayout& layout) {
    const QStringList ids = tileIds(widgets);
    QStringList candidates;
    for (const QString& id : layout.order) {
        if (ids.contains(id) && !candidates.contains(id)) {
            candidates.append(id);
        }
    }
    for (const QString& id : ids) {
        if (!candidates.contains(id)) {
            candidates.append(id);
        }
    }
    candidates.removeIf([&layout](const QString& id) { return layout.hidden.contains(id); });
    return candidates;
}

std::optional<BoardLayout> WidgetBoard::moved(const QStringList& widgets, const BoardLayout& layout,
                                              const QString& from, const QString& before) {
    QStringList working = ordered(widgets, layout);
    if (!working.removeOne(from)) {
        return std::nullopt;
    }
    // Looked up after the removal, so the index fits the shortened list: moving A before C in A,
    // B, C finds C at 1 and gives B, A, C. An unknown `before`, or one equal to `from`, puts the
    // tile at the end.
    const qsizetype target = working.indexOf(before);
    working.insert(target < 0 ? working.size() : target, from);
    BoardLayout result = layout;
    // Hidden tiles are missing from the working list, so they are added back at the end to stay in
    // the stored order.
    result.order = working + layout.hidden;
    return result;
}

double WidgetBoard::width(const QString& id, const BoardLayout& layout, double boardWidth) {
    const int tiles = span(id, layout);
    // What remains after the gaps between columns is shared equally, and a board too narrow for
    // the gaps gives 0, not a negative width.
    const double column =
        boardWidth > 0 ? std::max(0.0, (boardWidth - gap * (columns - 1)) / columns) : unmeasuredColumn;
    // A tile also covers the gaps between the columns it spans. If there were 4 columns with a gap
    // of 10 on a board of 430, a column would be 100 and a tile of span 2 would be 210. Rounding
    // down keeps a full row from passing the edge by a fraction.
    return std::floor((tiles - 1) * gap + column * tiles);
}
