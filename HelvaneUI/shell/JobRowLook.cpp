/*
 * Turns an agent job into the texts and flags its notch row shows, and supplies the row's fonts
 * and button colours. QML passes plain strings to `jobRow()`, which rebuilds a job, runs it
 * through `JobRowLook::of()` and returns the look as a map.
 */
#include "HelvaneUI/shell/JobRowLook.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

using namespace Qt::StringLiterals;

JobRowLook JobRowLook::of(const AgentRow& job) {
    JobRowLook look;
    look.provider = job.provider.rawValue();
    look.running = job.state.isActive();
    look.title = job.title;
    look.completed = job.state == TaskState::completed;
    // Both values go into one `arg` call, so a "%2" inside a project name is not replaced. A
    // completed job in "Site" reads "Site · Ready", whatever its last event.
    look.line = u"%1 · %2"_s.arg(job.projectName, look.completed ? u"Ready"_s : job.lastEvent);
    look.accessibleLabel =
        u"%1: %2, %3, %4"_s.arg(job.provider.displayName(), job.title, job.projectName, job.state.displayLabel());
    return look;
}

QVariantMap NotchRowLooks::jobRow(const QString& provider, const QString& title, const QString& projectName,
                                  const QString& state, const QString& lastEvent) {
    // Only the five fields that `JobRowLook::of()` reads are filled in.
    AgentRow job;
    // An unknown provider or state string falls back to a fixed default instead of failing, so the
    // row still gets a look.
    job.provider = ProviderKind::fromRawValue(provider).value_or(ProviderKind::claude);
    job.title = title;
    job.projectName = projectName;
    job.state = TaskState::fromRawValue(state).value_or(TaskState::queued);
    job.lastEvent = lastEvent;
    const JobRowLook look = JobRowLook::of(job);
    return {{u"provider"_s, look.provider},   {u"running"_s, look.running},
            {u"title"_s, look.title},         {u"line"_s, look.line},
            {u"completed"_s, look.completed}, {u"accessibleLabel"_s, look.accessibleLabel}};
}

QFont NotchRowLooks::jobTitleFont() {
    return Fonts::font(13);
}

QFont NotchRowLooks::jobLineFont() {
    return Fonts::font(11);
}

QFont NotchRowLooks::jobMarkFont() {
    return Fonts::font(12);
}

QFont NotchRowLooks::iconButtonFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QColor NotchRowLooks::iconButtonTop() {
    return lookcolour::white(0.11);
}

QColor NotchRowLooks::iconButtonBottom() {
    return lookcolour::white(0.05);
}

QColor NotchRowLooks::iconButtonRim() {
    return lookcolour::white(0.08);
}
