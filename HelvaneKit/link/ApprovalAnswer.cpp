#include "HelvaneKit/link/ApprovalAnswer.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject ApprovalAnswer::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setBool(u"allow", allow);
    w.setBool(u"always", always);
    w.setDate(u"answeredAt", answeredAt);
    if (proof) {
        w.setValue(u"proof", proof->toJson());
    }
    return w.object();
}

platform::Result<ApprovalAnswer, DecodingError> ApprovalAnswer::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    ApprovalAnswer record;
    record.id = r.string(u"id");
    record.allow = r.boolean(u"allow");
    record.always = r.boolean(u"always");
    record.answeredAt = r.date(u"answeredAt");
    record.proof = r.optionalRecord<ActionProof>(u"proof");
    return r.finish(std::move(record));
}
