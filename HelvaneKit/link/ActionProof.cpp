#include "HelvaneKit/link/ActionProof.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject ActionProof::toJson() const {
    DirectWriter w;
    w.setString(u"nonce", nonce);
    w.setDate(u"issuedAt", issuedAt);
    w.setString(u"signature", signature);
    return w.object();
}

platform::Result<ActionProof, DecodingError> ActionProof::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    ActionProof record;
    record.nonce = r.string(u"nonce");
    record.issuedAt = r.date(u"issuedAt");
    record.signature = r.string(u"signature");
    return r.finish(std::move(record));
}
