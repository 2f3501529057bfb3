/*
 * Converts a project's tasks and sequence number between the wire object and the struct, with all
 * three fields required.
 */
#include "HelvaneKit/connect/ProjectSnapshot.h"

#include "HelvaneKit/connect/ConnectWire.h"

platform::Result<ProjectSnapshot> ProjectSnapshot::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("ProjectSnapshot"));
    ProjectSnapshot snapshot;
    snapshot.projectId = fields.string(u"project_id");
    snapshot.seq = fields.integer(u"seq");
    snapshot.tasks = connectwire::records<AgentTask>(fields, u"tasks");
    if (!fields.ok()) {
        return fields.failure();
    }
    return snapshot;
}

WireValue ProjectSnapshot::toWire() const {
    // With no optional field to add afterwards, the whole object is built in one expression.
    return WireValue::object({
        {QStringLiteral("seq"), WireValue::integer(seq)},
        {QStringLiteral("tasks"), connectwire::list(tasks)},
        {QStringLiteral("project_id"), WireValue::string(projectId)},
    });
}
