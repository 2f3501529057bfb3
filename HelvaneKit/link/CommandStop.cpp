#include "HelvaneKit/link/CommandStop.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject CommandStop::toJson() const {
    DirectWriter w;
    w.setString(u"commandId", commandId);
    w.setDate(u"sentAt", sentAt);
    return w.object();
}

platform::Result<CommandStop, DecodingError> CommandStop::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    CommandStop record;
    record.commandId = r.string(u"commandId");
    record.sentAt = r.date(u"sentAt");
    return r.finish(std::move(record));
}
