/*
 * Converts one entry of a snapshot's nowItems to JSON and back. The four keys must stay the same
 * in both methods; detail is the only one read as optional.
 */
#include "HelvaneKit/link/MacSnapshotNowItem.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject MacSnapshotNowItem::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setString(u"title", title);
    w.setString(u"state", state);
    w.setString(u"detail", detail);
    return w.object();
}

platform::Result<MacSnapshotNowItem, DecodingError> MacSnapshotNowItem::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    MacSnapshotNowItem record;
    record.id = r.string(u"id");
    record.title = r.string(u"title");
    record.state = r.string(u"state");
    record.detail = r.optionalString(u"detail");
    return r.finish(std::move(record));
}
