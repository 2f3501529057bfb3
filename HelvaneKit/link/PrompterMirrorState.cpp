/*
 * Carries one state of the prompter strip to JSON and back, and tells whether two states show the
 * same strip. A new field has to be added to toJson and fromJson under one key name, and to
 * sameStrip if it changes what is shown.
 */
#include "HelvaneKit/link/PrompterMirrorState.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject PrompterMirrorState::toJson() const {
    DirectWriter w;
    w.setInteger(u"seq", seq);
    w.setBool(u"active", active);
    w.setString(u"mode", mode);
    w.setString(u"line", line);
    w.setString(u"nextLine", nextLine);
    w.setInteger(u"readWords", readWords);
    w.setInteger(u"heardAhead", heardAhead);
    w.setInteger(u"part", part);
    w.setInteger(u"parts", parts);
    w.setString(u"status", status);
    w.setDate(u"sentAt", sentAt);
    return w.object();
}

platform::Result<PrompterMirrorState, DecodingError> PrompterMirrorState::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    PrompterMirrorState record;
    record.seq = r.integer(u"seq");
    record.active = r.boolean(u"active");
    record.mode = r.string(u"mode");
    record.line = r.string(u"line");
    record.nextLine = r.optionalString(u"nextLine");
    record.readWords = r.integer(u"readWords");
    record.heardAhead = r.integer(u"heardAhead");
    record.part = r.integer(u"part");
    record.parts = r.integer(u"parts");
    record.status = r.optionalString(u"status");
    record.sentAt = r.date(u"sentAt");
    return r.finish(std::move(record));
}

// Leaves out seq and sentAt, which differ between messages even when the strip does not: states
// with seq 4 and 5 and otherwise equal fields are the same strip. An absent nextLine or status
// equals only another absent one, not an empty text.
bool PrompterMirrorState::sameStrip(const PrompterMirrorState& other) const {
    return active == other.active && mode == other.mode && line == other.line && nextLine == other.nextLine &&
           readWords == other.readWords && heardAhead == other.heardAhead && part == other.part &&
           parts == other.parts && status == other.status;
}
