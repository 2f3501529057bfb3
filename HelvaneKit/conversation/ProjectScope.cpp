/*
 * Builds project scopes, turns them into their wire form and back, and hashes them. A scope is
 * either Auto or a project with id and name, and the project flag, not an empty string, tells the
 * two apart. The wire form says the same with its single key, so toWire and fromWire must change
 * together. Input of the wrong shape comes back from fromWire as a failure with a message.
 */
#include "HelvaneKit/conversation/ProjectScope.h"

#include <QHashFunctions>

#include <utility>

ProjectScope ProjectScope::project(QString id, QString name) {
    ProjectScope scope;
    scope.isProject_ = true;
    scope.id_ = std::move(id);
    scope.name_ = std::move(name);
    return scope;
}

QString ProjectScope::label() const {
    return isProject_ ? name_ : QStringLiteral("Auto");
}

// Auto gives no value, whereas a project with an empty id still gives that empty string.
std::optional<QString> ProjectScope::projectId() const {
    if (!isProject_) {
        return std::nullopt;
    }
    return id_;
}

WireValue ProjectScope::toWire() const {
    if (!isProject_) {
        return WireValue::object({{QStringLiteral("auto"), WireValue::object({})}});
    }
    return WireValue::object(
        {{QStringLiteral("project"), WireValue::object({{QStringLiteral("id"), WireValue::string(id_)},
                                                        {QStringLiteral("name"), WireValue::string(name_)}})}});
}

platform::Result<ProjectScope> ProjectScope::fromWire(const WireValue& wire) {
    if (wire.kind() != WireValue::Kind::object) {
        return platform::fail(QStringLiteral("A project scope must be a JSON object."));
    }
    const WireValue* automatic = wire.find(u"auto");
    const WireValue* project = wire.find(u"project");
    // True when both keys are missing or both are present, so past this check exactly one pointer
    // is set and the branches below may dereference it.
    if ((automatic == nullptr) == (project == nullptr)) {
        return platform::fail(QStringLiteral("Invalid number of keys found, expected one."));
    }
    if (automatic != nullptr) {
        if (automatic->kind() != WireValue::Kind::object) {
            return platform::fail(QStringLiteral("The \"auto\" scope must hold a JSON object."));
        }
        return autoScope();
    }
    if (project->kind() != WireValue::Kind::object) {
        return platform::fail(QStringLiteral("The \"project\" scope must hold a JSON object."));
    }
    const WireValue* id = project->find(u"id");
    const WireValue* name = project->find(u"name");
    // Both members are checked before either is read below. The id comes first, so it is the one
    // named when both are missing.
    for (const auto& [key, value] : {std::pair{u"id", id}, std::pair{u"name", name}}) {
        if (value == nullptr || value->kind() != WireValue::Kind::string) {
            return platform::fail(
                QStringLiteral("The \"project\" scope needs the text member \"%1\".").arg(QString::fromUtf16(key)));
        }
    }
    return ProjectScope::project(id->toString(), name->toString());
}

// The leading 0 or 1 separates Auto from projects. Id and name both enter the hash, matching
// operator==, which compares them too. Reading projectId() without a check is fine here because
// Auto has already returned.
size_t qHash(const ProjectScope& scope, size_t seed) {
    if (!scope.isProject()) {
        return qHashMulti(seed, 0);
    }
    return qHashMulti(seed, 1, *scope.projectId(), scope.projectName());
}
