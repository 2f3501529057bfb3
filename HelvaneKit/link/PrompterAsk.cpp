/*
 * Converts a prompter question to JSON and back under matching key names, leaving it to the
 * reader's finish to return the record or the error.
 */
#include "HelvaneKit/link/PrompterAsk.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject PrompterAsk::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setString(u"question", question);
    w.setString(u"style", style);
    w.setString(u"brief", brief);
    w.setString(u"language", language);
    w.setDate(u"sentAt", sentAt);
    return w.object();
}

platform::Result<PrompterAsk, DecodingError> PrompterAsk::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    PrompterAsk record;
    record.id = r.string(u"id");
    record.question = r.string(u"question");
    // Style, brief and language may each be absent and then stay empty optionals, unlike the id,
    // question and date.
    record.style = r.optionalString(u"style");
    record.brief = r.optionalString(u"brief");
    record.language = r.optionalString(u"language");
    record.sentAt = r.date(u"sentAt");
    return r.finish(std::move(record));
}
