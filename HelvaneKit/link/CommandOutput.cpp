#include "HelvaneKit/link/CommandOutput.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

#include <limits>

namespace {

std::optional<qint32> narrow(const std::optional<qint64>& value) {
    return value ? std::optional<qint32>(static_cast<qint32>(*value)) : std::nullopt;
}

}  // namespace

QJsonObject CommandOutput::toJson() const {
    DirectWriter w;
    w.setString(u"commandId", commandId);
    w.setInteger(u"seq", seq);
    w.setString(u"stdout", standardOutput);
    w.setString(u"stderr", standardError);
    w.setBool(u"done", done);
    w.setInteger(u"exitCode", exitCode ? std::optional<qint64>(*exitCode) : std::nullopt);
    w.setString(u"error", error);
    w.setBool(u"truncated", truncated);
    return w.object();
}

platform::Result<CommandOutput, DecodingError> CommandOutput::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    CommandOutput record;
    record.commandId = r.string(u"commandId");
    record.seq = r.integer(u"seq");
    record.standardOutput = r.string(u"stdout");
    record.standardError = r.string(u"stderr");
    record.done = r.boolean(u"done");
    record.exitCode =
        narrow(r.optionalInteger(u"exitCode", std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    record.error = r.optionalString(u"error");
    record.truncated = r.optionalBoolean(u"truncated");
    return r.finish(std::move(record));
}
