/*
 * Converts a project's sharing levels to and from wire and JSON form. Four values make the trip;
 * today's jobs, keys and files stay behind, so a record with jobsToday 3 comes back with 0 and
 * compares unequal.
 */
#include "HelvaneUI/shell/ProjectSharing.h"

#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneUI/shell/SharingJson.h"

using namespace Qt::StringLiterals;

ProjectSharing::ProjectSharing(QString documents, QString results, QString jobs, qint64 jobs_per_day, qint64 jobsToday)
    : documents(std::move(documents)),
      results(std::move(results)),
      jobs(std::move(jobs)),
      jobs_per_day(jobs_per_day),
      jobsToday(jobsToday) {}

// The omitted fifth argument makes jobsToday 0. This object is built during static initialization,
// so another file's static initializer must not rely on it.
const ProjectSharing ProjectSharing::defaults{u"allow"_s, u"allow"_s, u"allow"_s, 20};

platform::Result<ProjectSharing> ProjectSharing::fromWire(const WireValue& object) {
    WireFields fields(object, u"ProjectSharing"_s);
    // The record is built even when a key failed, so it must not be handed out before ok() has
    // been asked.
    ProjectSharing sharing{fields.string(u"documents"), fields.string(u"results"), fields.string(u"jobs"),
                           fields.integer(u"jobs_per_day")};
    if (!fields.ok()) {
        return fields.failure();
    }
    return sharing;
}

platform::Result<ProjectSharing> ProjectSharing::fromJson(QByteArrayView json) {
    return sharingjson::read<ProjectSharing>(json);
}

WireValue ProjectSharing::toWire() const {
    return WireValue::object({{u"documents"_s, WireValue::string(documents)},
                              {u"results"_s, WireValue::string(results)},
                              {u"jobs"_s, WireValue::string(jobs)},
                              {u"jobs_per_day"_s, WireValue::integer(jobs_per_day)}});
}

platform::Result<QByteArray> ProjectSharing::toJson() const {
    return sharingjson::write(toWire());
}
