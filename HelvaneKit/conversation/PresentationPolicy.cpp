/*
 * Converts the presentation settings to a JSON object and back, and hashes them. Reading goes
 * through one WireFields, which gathers what is wrong with the keys; the policy is returned only
 * if nothing was, so a half-filled one does not get out. A new setting needs a line in toWire and
 * in fromWire under the same key.
 */
#include "HelvaneKit/conversation/PresentationPolicy.h"

#include "HelvaneKit/contracts/WireFields.h"

#include <QHashFunctions>

namespace {

// False also stands for a key that is absent or not a boolean, so the result counts only once
// fields.ok() has been checked.
bool readFlag(WireFields& fields, QStringView key) {
    const WireValue* value = fields.value(key);
    if (value == nullptr) {
        return false;
    }
    if (value->kind() != WireValue::Kind::boolean) {
        fields.refuse(key, QStringLiteral("must be true or false"));
        return false;
    }
    return value->toBool();
}

}  // namespace

WireValue PresentationPolicy::toWire() const {
    std::vector<WireValue> pinned;
    pinned.reserve(pinnedProjects.size());
    for (const QString& project : pinnedProjects) {
        pinned.push_back(WireValue::string(project));
    }
    return WireValue::object({
        {QStringLiteral("quiet"), WireValue::boolean(quiet)},
        {QStringLiteral("suppressFullscreenPreviews"), WireValue::boolean(suppressFullscreenPreviews)},
        {QStringLiteral("suppressSounds"), WireValue::boolean(suppressSounds)},
        {QStringLiteral("showSensitivePreview"), WireValue::boolean(showSensitivePreview)},
        {QStringLiteral("shortcut"), WireValue::string(shortcut)},
        {QStringLiteral("pinnedProjects"), WireValue::array(std::move(pinned))},
        {QStringLiteral("maxVisibleRows"), WireValue::integer(maxVisibleRows)},
    });
}

platform::Result<PresentationPolicy> PresentationPolicy::fromWire(const WireValue& wire) {
    if (wire.kind() != WireValue::Kind::object) {
        return platform::fail(QStringLiteral("A presentation policy must be a JSON object."));
    }
    WireFields fields(wire, QStringLiteral("PresentationPolicy"));
    PresentationPolicy policy;
    policy.quiet = readFlag(fields, u"quiet");
    policy.suppressFullscreenPreviews = readFlag(fields, u"suppressFullscreenPreviews");
    policy.suppressSounds = readFlag(fields, u"suppressSounds");
    policy.showSensitivePreview = readFlag(fields, u"showSensitivePreview");
    policy.shortcut = fields.string(u"shortcut");
    policy.pinnedProjects = fields.strings(u"pinnedProjects");
    // No range is enforced here; PresentationStore::visibleRows limits the number when it is used.
    policy.maxVisibleRows = fields.integer(u"maxVisibleRows");
    if (!fields.ok()) {
        return fields.failure();
    }
    return policy;
}

size_t qHash(const PresentationPolicy& policy, size_t seed) {
    // Takes in the same seven fields that the defaulted comparison covers, so equal policies hash
    // alike under the same seed.
    return qHashMulti(seed, policy.quiet, policy.suppressFullscreenPreviews, policy.suppressSounds,
                      policy.showSensitivePreview, policy.shortcut, policy.pinnedProjects, policy.maxVisibleRows);
}
