/*
 * Converts one entry of a snapshot's projects to JSON and back, under keys that both methods must
 * share. Only folder is read as optional.
 */
#include "HelvaneKit/link/MacSnapshotProject.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject MacSnapshotProject::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setString(u"name", name);
    w.setString(u"folder", folder);
    return w.object();
}

platform::Result<MacSnapshotProject, DecodingError> MacSnapshotProject::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    MacSnapshotProject record;
    record.id = r.string(u"id");
    record.name = r.string(u"name");
    record.folder = r.optionalString(u"folder");
    return r.finish(std::move(record));
}
