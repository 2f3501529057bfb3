/*
 * Converts one answer chunk to JSON and back under matching key names; a failed read shows only in
 * what finish returns.
 */
#include "HelvaneKit/link/PrompterAnswerChunk.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject PrompterAnswerChunk::toJson() const {
    DirectWriter w;
    w.setString(u"askId", askId);
    w.setInteger(u"seq", seq);
    w.setString(u"text", text);
    w.setBool(u"done", done);
    w.setString(u"model", model);
    w.setString(u"error", error);
    return w.object();
}

platform::Result<PrompterAnswerChunk, DecodingError> PrompterAnswerChunk::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    PrompterAnswerChunk record;
    record.askId = r.string(u"askId");
    record.seq = r.integer(u"seq");
    record.text = r.string(u"text");
    record.done = r.boolean(u"done");
    record.model = r.optionalString(u"model");
    // Rules between fields are not checked here: a chunk with an error but done false is not
    // refused by this method itself.
    record.error = r.optionalString(u"error");
    return r.finish(std::move(record));
}
