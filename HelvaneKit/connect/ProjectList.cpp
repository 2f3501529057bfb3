/*
 * Converts one page of projects between its wire object and the struct, with each project as a
 * nested record.
 */
#include "HelvaneKit/connect/ProjectList.h"

#include "HelvaneKit/connect/ConnectWire.h"

platform::Result<ProjectList> ProjectList::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("ProjectList"));
    ProjectList page;
    page.projects = connectwire::records<ProjectSummary>(fields, u"projects");
    page.nextCursor = fields.optionalString(u"next_cursor");
    // Covers the nested projects too, so the page is given whole or not at all.
    if (!fields.ok()) {
        return fields.failure();
    }
    return page;
}

WireValue ProjectList::toWire() const {
    WireValue object = WireValue::object({{QStringLiteral("projects"), connectwire::list(projects)}});
    connectwire::putOptional(object, QStringLiteral("next_cursor"), nextCursor);
    return object;
}
