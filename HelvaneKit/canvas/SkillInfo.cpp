/*
 * Reads skills from JSON and names where each comes from. decodeList parses the bytes and hands
 * each element to decode, which reads all fields first and then asks once whether they were good.
 */
#include "HelvaneKit/canvas/SkillInfo.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"
#include "HelvaneKit/contracts/WireReader.h"

QString SkillInfo::origin() const {
    if (!from) {
        return QStringLiteral("built-in");
    }
    return *from == u"you" ? QStringLiteral("yours") : QStringLiteral("shared");
}

std::optional<SkillInfo> SkillInfo::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    SkillInfo skill;
    skill.name = read.text(u"name");
    skill.description = read.text(u"description");
    skill.domain = read.text(u"domain");
    skill.from = read.optionalText(u"from");
    if (!read.ok()) {
        return std::nullopt;
    }
    return skill;
}

std::vector<SkillInfo> SkillInfo::decodeList(QByteArrayView json) {
    const platform::Result<WireValue> document = WireReader::read(json);
    // An unreadable document, one that is no array and an empty array all give the same empty
    // list, so a caller cannot tell them apart.
    if (!document || document->kind() != WireValue::Kind::array) {
        return {};
    }
    std::vector<SkillInfo> skills;
    skills.reserve(document->items().size());
    for (const WireValue& element : document->items()) {
        std::optional<SkillInfo> skill = decode(element);
        if (!skill) {
            // Drops the skills already decoded, so the list is never shown in part.
            return {};
        }
        skills.push_back(std::move(*skill));
    }
    return skills;
}

bool SkillInfo::operator==(const SkillInfo& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
