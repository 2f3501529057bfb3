/*
 * Writes an approval request as a JSON object and reads one back, with the same key names on both
 * sides. fromJson tests nothing between fields; the reader's finish decides whether the record or
 * a DecodingError comes back.
 */
#include "HelvaneKit/link/PhoneApproval.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject PhoneApproval::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setString(u"tool", tool);
    w.setString(u"summary", summary);
    w.setString(u"detail", detail);
    w.setString(u"risk", risk);
    w.setString(u"folder", folder);
    w.setBool(u"alwaysAllowed", alwaysAllowed);
    w.setDate(u"createdAt", createdAt);
    w.setDate(u"expiresAt", expiresAt);
    return w.object();
}

platform::Result<PhoneApproval, DecodingError> PhoneApproval::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    PhoneApproval record;
    record.id = r.string(u"id");
    record.tool = r.string(u"tool");
    record.summary = r.string(u"summary");
    record.detail = r.optionalString(u"detail");
    // Taken as whatever text arrives: the three levels are not enforced here.
    record.risk = r.string(u"risk");
    record.folder = r.optionalString(u"folder");
    record.alwaysAllowed = r.boolean(u"alwaysAllowed");
    record.createdAt = r.date(u"createdAt");
    record.expiresAt = r.date(u"expiresAt");
    return r.finish(std::move(record));
}
