/*
 * Converts category names both ways, turns raw numbers into severities and hashes events. Unknown
 * raw input gives nullopt instead of a default.
 */
#include "HelvaneKit/conversation/AttentionEvent.h"

#include <QHashFunctions>

#include <array>
#include <utility>

namespace {

// rawValue uses the enum's number as the index, so the rows have to stand in enum order. The
// reverse lookup searches by exact name and does not depend on it.
constexpr std::array<std::pair<AttentionEvent::Category, QStringView>, 5> categoryNames{{
    {AttentionEvent::Category::progress, u"progress"},
    {AttentionEvent::Category::result, u"result"},
    {AttentionEvent::Category::approval, u"approval"},
    {AttentionEvent::Category::auth, u"auth"},
    {AttentionEvent::Category::security, u"security"},
}};

}  // namespace

QString AttentionEvent::rawValue(Category category) {
    return categoryNames[static_cast<size_t>(category)].second.toString();
}

std::optional<AttentionEvent::Category> AttentionEvent::categoryFromRawValue(QStringView raw) {
    for (const auto& [category, name] : categoryNames) {
        if (name == raw) {
            return category;
        }
    }
    return std::nullopt;
}

std::optional<AttentionEvent::Severity> AttentionEvent::severityFromRawValue(int raw) {
    // The range is checked before the cast, with critical as the upper bound; a severity placed
    // above it would be refused.
    if (raw < 0 || raw > static_cast<int>(Severity::critical)) {
        return std::nullopt;
    }
    return static_cast<Severity>(raw);
}

// Equal events have to hash alike, so a field may be mixed in only if equality compares it.
size_t qHash(const AttentionEvent& event, size_t seed) {
    return qHashMulti(seed, event.eventId, event.projectId, AttentionEvent::rawValue(event.category),
                      static_cast<int>(event.severity), event.safeSummary, event.sensitive, event.dedupKey,
                      event.createdAt);
}
