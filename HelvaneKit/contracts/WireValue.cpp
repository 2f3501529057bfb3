/*
 * Builds JSON values, looks up and edits object members, compares values and takes them apart
 * without recursion. The kind says which stored field counts, and a factory fills the one that
 * goes with its kind. Object members form a sorted vector: object() sorts and merges them,
 * insert() puts new ones in their place, and find() needs that order for its binary search. All
 * three order keys through keyLess, so a change there affects them together.
 */
#include "HelvaneKit/contracts/WireValue.h"

#include <algorithm>

WireValue::~WireValue() {
    if (!hasNestedChildren()) {
        return;
    }
    // Children that hold children of their own move to an explicit stack;
    // leaves are released in place, one level down.
    std::vector<WireValue> pending;
    moveNestedChildrenTo(pending);
    // For [[[1]]] the outer array hands over its child, that one hands over [1], and [1] holds
    // just a leaf, so the stack runs dry. A popped value is left with leaves and emptied children,
    // so its own destructor returns at the first check instead of going deeper.
    while (!pending.empty()) {
        WireValue last = std::move(pending.back());
        pending.pop_back();
        last.moveNestedChildrenTo(pending);
    }
}

bool WireValue::hasChildren() const {
    return !items_.empty() || !members_.empty();
}

bool WireValue::hasNestedChildren() const {
    for (const WireValue& item : items_) {
        if (item.hasChildren()) {
            return true;
        }
    }
    for (const Member& member : members_) {
        if (member.second.hasChildren()) {
            return true;
        }
    }
    return false;
}

void WireValue::moveNestedChildrenTo(std::vector<WireValue>& pending) {
    for (WireValue& item : items_) {
        if (item.hasChildren()) {
            pending.push_back(std::move(item));
        }
    }
    for (Member& member : members_) {
        if (member.second.hasChildren()) {
            pending.push_back(std::move(member.second));
        }
    }
}

WireValue WireValue::boolean(bool value) {
    WireValue result;
    result.kind_ = Kind::boolean;
    result.boolean_ = value;
    return result;
}

WireValue WireValue::integer(qint64 value) {
    WireValue result;
    result.kind_ = Kind::integer;
    result.integer_ = value;
    return result;
}

WireValue WireValue::floating(double value) {
    WireValue result;
    result.kind_ = Kind::floating;
    result.floating_ = value;
    return result;
}

WireValue WireValue::string(QString value) {
    WireValue result;
    result.kind_ = Kind::string;
    result.string_ = std::move(value);
    return result;
}

WireValue WireValue::array(std::vector<WireValue> items) {
    WireValue result;
    result.kind_ = Kind::array;
    result.items_ = std::move(items);
    return result;
}

WireValue WireValue::object(std::vector<Member> members) {
    WireValue result;
    result.kind_ = Kind::object;
    // A stable sort keeps repeated keys in their given order, so the last
    // one can win below.
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return keyLess(a.first, b.first); });
    // Equal keys now stand side by side, so a look at the last kept member is enough: a:1, b:2,
    // a:3 sorts to a:1, a:3, b:2 and ends as a:3, b:2.
    for (Member& member : members) {
        if (!result.members_.empty() && result.members_.back().first == member.first) {
            result.members_.back().second = std::move(member.second);
        } else {
            result.members_.push_back(std::move(member));
        }
    }
    return result;
}

double WireValue::toDouble() const {
    if (kind_ == Kind::integer) {
        return static_cast<double>(integer_);
    }
    return floating_;
}

const WireValue* WireValue::find(QStringView key) const {
    const auto at = std::lower_bound(members_.begin(), members_.end(), key,
                                     [](const Member& member, QStringView k) { return keyLess(member.first, k); });
    // The search stops at the first key not less than the one sought, which may be a larger key,
    // so the match still has to be checked.
    if (at == members_.end() || at->first != key) {
        return nullptr;
    }
    return &at->second;
}

void WireValue::insert(QString key, WireValue value) {
    // A value of another kind becomes an object here, so a null value can be filled member by
    // member.
    kind_ = Kind::object;
    const auto at = std::lower_bound(members_.begin(), members_.end(), key,
                                     [](const Member& member, QStringView k) { return keyLess(member.first, k); });
    if (at != members_.end() && at->first == key) {
        at->second = std::move(value);
        return;
    }
    // Inserting at the place found keeps the vector sorted. Later members shift, so pointers taken
    // from find() may no longer hold.
    members_.insert(at, Member{std::move(key), std::move(value)});
}

bool WireValue::operator==(const WireValue& other) const {
    // Integer 1 and floating 1.0 are unequal, because the kinds are compared before the numbers.
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case Kind::null:
        return true;
    case Kind::boolean:
        return boolean_ == other.boolean_;
    case Kind::integer:
        return integer_ == other.integer_;
    case Kind::floating:
        return floating_ == other.floating_;
    case Kind::string:
        return string_ == other.string_;
    case Kind::array:
        return items_ == other.items_;
    case Kind::object:
        // Both sides are sorted with unique keys, so comparing pair by pair ignores the order in
        // which the members were given.
        return members_ == other.members_;
    }
    return false;
}

bool WireValue::keyLess(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    const auto [atX, atY] = std::mismatch(x, x + n, y);
    // One key is a prefix of the other, or they are equal: "ab" goes before "abc", and equal keys
    // give false, as sorting requires.
    if (atX == x + n) {
        return a.size() < b.size();
    }
    // UTF-16 unit order differs from code-point order only where a surrogate
    // (U+D800..U+DFFF) meets a unit at or above U+E000; lifting surrogates
    // above that range gives the code-point (and UTF-8 byte) order.
    const auto lift = [](char16_t unit) -> quint32 {
        // Surrogates land on 0xF800..0xFFFF and units from 0xE000 up on 0xD800..0xF7FF, so the
        // ranges swap without overlap. U+1F4CE starts with 0xD83D, which becomes 0xF83D and sorts
        // after U+FF5E, which becomes 0xF75E.
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            return quint32(unit) + 0x2000;
        }
        return unit >= 0xE000 ? quint32(unit) - 0x800 : quint32(unit);
    };
    return lift(*atX) < lift(*atY);
}
