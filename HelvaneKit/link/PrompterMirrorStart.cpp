/*
 * Converts the mirror request to JSON and back, with finish returning either the record or the
 * error.
 */
#include "HelvaneKit/link/PrompterMirrorStart.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject PrompterMirrorStart::toJson() const {
    DirectWriter w;
    w.setDate(u"sentAt", sentAt);
    w.setDate(u"until", until);
    return w.object();
}

platform::Result<PrompterMirrorStart, DecodingError> PrompterMirrorStart::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    PrompterMirrorStart record;
    record.sentAt = r.date(u"sentAt");
    // Read as optional, matching the field; the two dates are not compared with each other.
    record.until = r.optionalDate(u"until");
    return r.finish(std::move(record));
}
