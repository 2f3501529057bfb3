#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// One key shared in a project. The key's value is no part of it: each
// holder keeps a copy in its own vault under `store_as`.
struct ProjectKeyItem {
    QString store_as;
    // What the key is for.
    QString what;
    // "out" when the user shared it; anything else came from a member.
    QString direction;
    QString owner;
    // Every member gets a copy.
    std::optional<bool> everyone;
    std::optional<QStringList> holders;

    // The direction and the vault name run together, with nothing between
    // them, so two items can share it.
    QString id() const { return direction + store_as; }

    // Unknown keys are ignored and a null "everyone" or "holders" is
    // absent; a missing or mistyped required key fails.
    static platform::Result<ProjectKeyItem> fromWire(const WireValue& object);
    static platform::Result<ProjectKeyItem> fromJson(QByteArrayView json);
    // "everyone" and "holders" are written only when present.
    WireValue toWire() const;
    platform::Result<QByteArray> toJson() const;

    bool operator==(const ProjectKeyItem&) const = default;
};
