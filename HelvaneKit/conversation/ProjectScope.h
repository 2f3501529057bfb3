#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// The project scope a turn is sent in: one named project, or "Auto" (no
// project chosen). `auto` is a C++ keyword, so that case is `autoScope()`.
class ProjectScope {
public:
    // The "Auto" scope.
    ProjectScope() = default;
    static ProjectScope autoScope() { return {}; }
    static ProjectScope project(QString id, QString name);

    bool isProject() const { return isProject_; }
    // The project's name, or "Auto".
    QString label() const;
    std::optional<QString> projectId() const;
    // The display name of a project scope (empty for "Auto").
    const QString& projectName() const { return name_; }

    // {"auto":{}} or {"project":{"id":…,"name":…}}.
    WireValue toWire() const;
    static platform::Result<ProjectScope> fromWire(const WireValue& wire);

    bool operator==(const ProjectScope& other) const = default;

private:
    bool isProject_ = false;
    QString id_;
    QString name_;
};

size_t qHash(const ProjectScope& scope, size_t seed = 0);
