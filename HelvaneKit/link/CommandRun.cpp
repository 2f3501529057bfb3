#include "HelvaneKit/link/CommandRun.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject CommandRun::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setString(u"command", command);
    w.setString(u"folder", folder);
    w.setDate(u"sentAt", sentAt);
    if (proof) {
        w.setValue(u"proof", proof->toJson());
    }
    return w.object();
}

platform::Result<CommandRun, DecodingError> CommandRun::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    CommandRun record;
    record.id = r.string(u"id");
    record.command = r.string(u"command");
    record.folder = r.string(u"folder");
    record.sentAt = r.date(u"sentAt");
    record.proof = r.optionalRecord<ActionProof>(u"proof");
    return r.finish(std::move(record));
}
