/*
 * Writes the record as a JSON object with one key and reads it back; the outcome of a read comes
 * from finish, called last.
 */
#include "HelvaneKit/link/PrompterMirrorStop.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject PrompterMirrorStop::toJson() const {
    DirectWriter w;
    w.setDate(u"sentAt", sentAt);
    return w.object();
}

platform::Result<PrompterMirrorStop, DecodingError> PrompterMirrorStop::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    PrompterMirrorStop record;
    record.sentAt = r.date(u"sentAt");
    return r.finish(std::move(record));
}
