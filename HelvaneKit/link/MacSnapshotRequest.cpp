/*
 * Converts the request to JSON and back; its only content is the time it was sent, under one
 * shared key.
 */
#include "HelvaneKit/link/MacSnapshotRequest.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject MacSnapshotRequest::toJson() const {
    DirectWriter w;
    w.setDate(u"sentAt", sentAt);
    return w.object();
}

platform::Result<MacSnapshotRequest, DecodingError> MacSnapshotRequest::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    MacSnapshotRequest record;
    record.sentAt = r.date(u"sentAt");
    return r.finish(std::move(record));
}
