/*
 * Reduces two counts to one activity and maps activities to text and back; the reverse mapping
 * searches with rawValue(), so each name is written once.
 */
#include "HelvaneUI/foundation/AssistantActivity.h"

namespace assistantactivity {

AssistantActivity from(int working, int needsYou) {
    // Tested first: from(3, 1) is attention, from(3, 0) is working, and from(0, 0) is idle.
    if (needsYou > 0) {
        return AssistantActivity::attention;
    }
    return working > 0 ? AssistantActivity::working : AssistantActivity::idle;
}

QString rawValue(AssistantActivity activity) {
    switch (activity) {
    case AssistantActivity::working:
        return QStringLiteral("working");
    case AssistantActivity::attention:
        return QStringLiteral("attention");
    case AssistantActivity::idle:
        // Idle shares the final return, which also answers a value outside the enumeration.
        break;
    }
    return QStringLiteral("idle");
}

std::optional<AssistantActivity> fromRawValue(const QString& raw) {
    for (AssistantActivity activity :
         {AssistantActivity::idle, AssistantActivity::working, AssistantActivity::attention}) {
        // The match is exact and case-sensitive, so "Working" gives no activity.
        if (rawValue(activity) == raw) {
            return activity;
        }
    }
    return std::nullopt;
}

}  // namespace assistantactivity
