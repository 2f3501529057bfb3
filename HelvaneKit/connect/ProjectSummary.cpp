/*
 * Converts one project between its wire object and the struct; id and name are required, role and
 * version optional.
 */
#include "HelvaneKit/connect/ProjectSummary.h"

#include "HelvaneKit/connect/ConnectWire.h"

platform::Result<ProjectSummary> ProjectSummary::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("ProjectSummary"));
    ProjectSummary project;
    project.id = fields.string(u"id");
    project.name = fields.string(u"name");
    project.role = fields.optionalString(u"role");
    project.version = fields.optionalInteger(u"version");
    // An absent role or version passes this test; a missing id or name does not, and the caller
    // gets the failure instead of a project.
    if (!fields.ok()) {
        return fields.failure();
    }
    return project;
}

WireValue ProjectSummary::toWire() const {
    WireValue object = WireValue::object({
        {QStringLiteral("id"), WireValue::string(id)},
        {QStringLiteral("name"), WireValue::string(name)},
    });
    connectwire::putOptional(object, QStringLiteral("role"), role);
    connectwire::putOptional(object, QStringLiteral("version"), version);
    return object;
}
