#pragma once

#include "HelvaneKit/contracts/WireValue.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <tuple>
#include <vector>

// One skill of the user's AI as the skills block lists it. Two skills with
// the same name are the same row (id) even when their other fields differ.
struct SkillInfo {
    QString name;
    QString description;
    QString domain;
    std::optional<QString> from;

    const QString& id() const { return name; }
    // "built-in" without a source, "yours" for "you", "shared" otherwise.
    QString origin() const;

    static std::optional<SkillInfo> decode(const WireValue& value);
    // A JSON array of skills; empty when the bytes are not such an array or
    // any one skill fails (a list is all or nothing).
    static std::vector<SkillInfo> decodeList(QByteArrayView json);

    auto fields() const { return std::tie(name, description, domain, from); }
    bool operator==(const SkillInfo& other) const;
};
