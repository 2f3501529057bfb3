/*
 * Serves a frame's display list to QML as a flat list model, one row per entry and one role per
 * plain value. `replace` is the way in: it compares the new list with the stored one, resets the
 * model when the entries themselves differ, and otherwise swaps changed entries one by one,
 * telling only the roles that `changedRoles` finds. `data` reads the stored entries and flattens
 * frames, gradients and clips into single numbers and colours.
 */
#include "Cuewell/tour/views/StageItemList.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Two lists match when they have the same length and each position has the same name, kind and
// gradient-or-flat fill. Other values may differ. `changedRoles` leaves out the kind, name and
// graded roles because of this check, so loosening it means reporting those roles there.
bool sameStageEntries(const StageItems& a, const StageItems& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).name != b.at(i).name || a.at(i).kind != b.at(i).kind ||
            a.at(i).stops.isEmpty() != b.at(i).stops.isEmpty()) {
            return false;
        }
    }
    return true;
}

// The gradient's three stops as the view takes them: a two-stop gradient
// repeats its last stop.
StageStop stageStop(const StageItem& item, int i) {
    // A flat fill has no last stop to fall back on, so it gets a default stop: position 0 and an
    // invalid colour.
    if (item.stops.isEmpty()) {
        return {};
    }
    const qsizetype last = item.stops.size() - 1;
    return item.stops.at(std::min<qsizetype>(i, last));
}

}  // namespace

int StageItemList::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invisible root has rows, and an entry has no children.
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant StageItemList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size()) {
        return {};
    }
    const StageItem& item = items_.at(index.row());
    switch (role) {
    case KindRole:
        return int(item.kind);
    case NameRole:
        return item.name;
    case LeftRole:
        return item.frame.left();
    case TopRole:
        return item.frame.top();
    case WidthRole:
        return item.frame.width();
    case HeightRole:
        return item.frame.height();
    case AlphaRole:
        return item.opacity;
    case FadeRole:
        return item.fade;
    case FillRole:
        return item.color;
    case RadiusRole:
        return item.radius;
    case StrokeRole:
        return item.stroke;
    case StrokeWidthRole:
        return item.strokeWidth;
    case GradedRole:
        return !item.stops.isEmpty();
    case HorizontalRole:
        return item.horizontal;
    case FirstStopRole:
        return stageStop(item, 0).position;
    case FirstColourRole:
        return stageStop(item, 0).color;
    case MiddleStopRole:
        // With two stops the middle one takes the last stop's colour at position 1. Stops at 0 and
        // 1 thus read as 0, 1 and 1, the last two in the same colour, which draws the plain
        // two-colour gradient.
        return item.stops.size() > 2 ? stageStop(item, 1).position : 1.0;
    case MiddleColourRole:
        return stageStop(item, 1).color;
    case LastStopRole:
        return item.stops.size() > 1 ? stageStop(item, 2).position : 1.0;
    case LastColourRole:
        return stageStop(item, 2).color;
    case TextRole:
        return item.text;
    case FontRole:
        return item.font;
    case ZoomRole:
        return item.scale;
    case OriginXRole:
        return item.origin.x();
    case OriginYRole:
        return item.origin.y();
    case ClipsRole:
        // An empty rectangle means no clipping, so the view needs this flag beside the four clip
        // numbers.
        return !item.clip.isEmpty();
    case ClipLeftRole:
        return item.clip.left();
    case ClipTopRole:
        return item.clip.top();
    case ClipWidthRole:
        return item.clip.width();
    case ClipHeightRole:
        return item.clip.height();
    case SpringsRole:
        return item.springs;
    default:
        return {};
    }
}

// QML looks these names up at run time, so the C++ compiler does not catch a delegate still using
// an old name after a change here.
QHash<int, QByteArray> StageItemList::roleNames() const {
    return {{KindRole, "kind"},
            {NameRole, "entryName"},
            {LeftRole, "entryX"},
            {TopRole, "entryY"},
            {WidthRole, "wide"},
            {HeightRole, "tall"},
            {AlphaRole, "alpha"},
            {FadeRole, "fade"},
            {FillRole, "fill"},
            {RadiusRole, "corner"},
            {StrokeRole, "stroke"},
            {StrokeWidthRole, "strokeWidth"},
            {GradedRole, "graded"},
            {HorizontalRole, "horizontal"},
            {FirstStopRole, "firstStop"},
            {FirstColourRole, "firstColour"},
            {MiddleStopRole, "middleStop"},
            {MiddleColourRole, "middleColour"},
            {LastStopRole, "lastStop"},
            {LastColourRole, "lastColour"},
            {TextRole, "words"},
            {FontRole, "face"},
            {ZoomRole, "zoom"},
            {OriginXRole, "originX"},
            {OriginYRole, "originY"},
            {ClipsRole, "clips"},
            {ClipLeftRole, "clipLeft"},
            {ClipTopRole, "clipTop"},
            {ClipWidthRole, "clipWidth"},
            {ClipHeightRole, "clipHeight"},
            {SpringsRole, "springs"}};
}

// Returns an empty list when nothing differs, which `replace` takes as leave to skip the entry. A
// new field of the entry needs a line here as well as in `data`, or a change to it alone would
// never reach the view.
QList<int> StageItemList::changedRoles(const StageItem& before, const StageItem& after) {
    QList<int> roles;
    const auto check = [&](bool differs, std::initializer_list<int> which) {
        if (differs) {
            roles.append(which);
        }
    };
    check(before.frame.left() != after.frame.left(), {LeftRole});
    check(before.frame.top() != after.frame.top(), {TopRole});
    check(before.frame.width() != after.frame.width(), {WidthRole});
    check(before.frame.height() != after.frame.height(), {HeightRole});
    check(before.opacity != after.opacity, {AlphaRole});
    check(before.fade != after.fade, {FadeRole});
    check(before.color != after.color, {FillRole});
    check(before.radius != after.radius, {RadiusRole});
    check(before.stroke != after.stroke, {StrokeRole});
    check(before.strokeWidth != after.strokeWidth, {StrokeWidthRole});
    check(before.horizontal != after.horizontal, {HorizontalRole});
    // The six stop roles are told together, since adding or removing a stop also changes what the
    // middle and last ones read.
    check(before.stops != after.stops,
          {FirstStopRole, FirstColourRole, MiddleStopRole, MiddleColourRole, LastStopRole, LastColourRole});
    check(before.text != after.text, {TextRole});
    check(before.font != after.font, {FontRole});
    check(before.scale != after.scale, {ZoomRole});
    check(before.origin != after.origin, {OriginXRole, OriginYRole});
    // Whether the entry clips depends on the whole rectangle, so that flag is told along with its
    // edges.
    check(before.clip != after.clip, {ClipsRole, ClipLeftRole, ClipTopRole, ClipWidthRole, ClipHeightRole});
    check(before.springs != after.springs, {SpringsRole});
    return roles;
}

void StageItemList::replace(StageItems items) {
    // Rows can be updated in place only while they stand for the same entries; otherwise the reset
    // makes the view read everything again.
    if (!sameStageEntries(items_, items)) {
        beginResetModel();
        items_ = std::move(items);
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QList<int> roles = changedRoles(items_.at(i), items.at(i));
        if (roles.isEmpty()) {
            continue;
        }
        // The roles were worked out before this move, which empties the new entry, and the signal
        // comes after it, so that listeners read the new values.
        items_[i] = std::move(items[i]);
        emit dataChanged(index(int(i)), index(int(i)), roles);
    }
}
