/*
 * Turns a Mac's snapshot into a JSON object and back. Both methods spell out the same thirteen
 * keys, so a key renamed in one must be renamed in the other. JSON objects have no key order, so
 * the order of the calls carries no meaning.
 */
#include "HelvaneKit/link/MacSnapshot.h"

#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

QJsonObject MacSnapshot::toJson() const {
    DirectWriter w;
    w.setString(u"macName", macName);
    w.setString(u"presence", presence);
    w.setDate(u"sentAt", sentAt);
    w.setObjects(u"nowItems", nowItems);
    w.setObjects(u"workers", workers);
    w.setInteger(u"needsYou", needsYou);
    w.setStrings(u"pendingApprovals", pendingApprovals);
    w.setObjects(u"projects", projects);
    w.setStrings(u"folders", folders);
    w.setStrings(u"recentFolders", recentFolders);
    w.setDate(u"commandsUntil", commandsUntil);
    w.setBool(u"commandsEnabled", commandsEnabled);
    w.setString(u"prompterModel", prompterModel);
    return w.object();
}

platform::Result<MacSnapshot, DecodingError> MacSnapshot::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    MacSnapshot record;
    record.macName = r.string(u"macName");
    record.presence = r.string(u"presence");
    record.sentAt = r.date(u"sentAt");
    // The element type has to be named for the three lists of records, since C++ cannot infer it
    // from the assignment.
    record.nowItems = r.objects<MacSnapshotNowItem>(u"nowItems");
    record.workers = r.objects<MacSnapshotWorker>(u"workers");
    record.needsYou = r.integer(u"needsYou");
    record.pendingApprovals = r.strings(u"pendingApprovals");
    record.projects = r.objects<MacSnapshotProject>(u"projects");
    record.folders = r.strings(u"folders");
    record.recentFolders = r.strings(u"recentFolders");
    // Only this time and prompterModel are read as optional; the other fields go through the plain
    // readers. finish() gives the overall outcome.
    record.commandsUntil = r.optionalDate(u"commandsUntil");
    record.commandsEnabled = r.boolean(u"commandsEnabled");
    record.prompterModel = r.optionalString(u"prompterModel");
    return r.finish(std::move(record));
}
