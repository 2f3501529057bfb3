#include "HelvaneKit/phonebridge/PhoneCommandLogEntry.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

#include <limits>

QJsonObject PhoneCommandLogEntry::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setDate(u"at", at);
    w.setString(u"device", device);
    w.setString(u"folder", folder);
    w.setString(u"command", command);
    w.setInteger(u"exit", exit ? std::optional<qint64>(*exit) : std::nullopt);
    w.setString(u"note", note);
    return w.object();
}

platform::Result<PhoneCommandLogEntry, DecodingError> PhoneCommandLogEntry::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    PhoneCommandLogEntry entry;
    entry.id = r.string(u"id");
    entry.at = r.date(u"at");
    entry.device = r.string(u"device");
    entry.folder = r.string(u"folder");
    entry.command = r.string(u"command");
    const std::optional<qint64> exit =
        r.optionalInteger(u"exit", std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (exit) {
        entry.exit = static_cast<qint32>(*exit);
    }
    entry.note = r.optionalString(u"note");
    return r.finish(entry);
}
