/*
 * Converts one entry of a snapshot's workers to JSON and back. The four keys must stay the same in
 * both methods; folder is the only one read as optional.
 */
#include "HelvaneKit/link/MacSnapshotWorker.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject MacSnapshotWorker::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setString(u"name", name);
    w.setString(u"state", state);
    w.setString(u"folder", folder);
    return w.object();
}

platform::Result<MacSnapshotWorker, DecodingError> MacSnapshotWorker::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    MacSnapshotWorker record;
    record.id = r.string(u"id");
    record.name = r.string(u"name");
    record.state = r.string(u"state");
    record.folder = r.optionalString(u"folder");
    return r.finish(std::move(record));
}
