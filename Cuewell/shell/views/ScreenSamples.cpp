// The run of the screen pictures: the application's views drawn in their
// sample state, over sample models made for the run.

#include "Cuewell/ai/Connections.h"
#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/shell/ShellTexts.h"
#include "Cuewell/shell/views/AppDelegate.h"
#include "Cuewell/tour/SnapshotSamples.h"
#include "Cuewell/tour/views/Snapshots.h"

#include <QDateTime>

#include <cstdio>

QCoro::Task<> AppDelegate::writeScreens(QString folder) {
    const QPointer<AppDelegate> self(this);
    // The run keeps its keys in memory and its settings in an empty home of
    // its own, so the sample link and name reach nothing of the user's.
    const auto linked = co_await Connections::setKey(Provider(Provider::claude), Snapshots::samples::claudeKey());
    if (!self) {
        co_return;
    }
    if (!linked.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(linked.error().message));
        exit(1);
        co_return;
    }
    defaults_.set(QStringLiteral("cuewell.me.name"), Snapshots::samples::name());
    UpdatesCard::State newest;
    newest.current = updater_.current();
    newest.checked =
        QDateTime(QDate::currentDate(), QTime(Snapshots::samples::checkedHour, Snapshots::samples::checkedMinute));
    sampleUpdates_ = newest;
    const QStringList missed =
        co_await Snapshots::write(folder, {engine_, defaults_, narrator(), &shortcuts_, prompter_,
                                           [this](SettingsTab tab, double height, TalkModel& talk, QObject* owner) {
                                               return settingsView(tab, height, talk, owner).properties;
                                           }});
    if (!self) {
        co_return;
    }
    if (!missed.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(shelltexts::picturesNotWritten(folder, missed)));
        exit(1);
        co_return;
    }
    terminate();
}
