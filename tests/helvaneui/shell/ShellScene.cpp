/*
 * Builds a set of shell models filled with sample content and logs the actions they trigger. The
 * constructor fills one conversation store and one shell state, then makes a model per Shown
 * entry; the models share those two but get their own data, results and actions. Callbacks from
 * every model append to the same calls_ list, which therefore shows the order of calls across the
 * scene.
 */
#include "ShellScene.h"

#include "helvaneui/results/ConversationScript.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/results/ResultFixtures.h"

using namespace Qt::StringLiterals;

namespace {

QuickTask todo(const QString& id, const QString& text) {
    QuickTask task;
    task.id = id;
    task.text = text;
    return task;
}

NowItem runningGoal() {
    NowItem item;
    item.id = u"goal-launch"_s;
    item.title = u"Launch checklist"_s;
    item.detail = u"Booking the venue"_s;
    // Times are taken relative to now, so the goal is 15 minutes old whenever the scene is built.
    item.since = QDateTime::currentDateTimeUtc().addSecs(-900);
    item.lastSign = QDateTime::currentDateTimeUtc().addSecs(-200);
    item.silentAfter = 120;
    item.done = 3;
    item.total = 7;
    return item;
}

}  // namespace

ShellScene::ShellScene(const QList<Shown>& shown) {
    conversationscript::say(store_, u"Is the venue booked for Thursday?"_s);
    conversationscript::answer(store_, u"Yes — the loft, from ten, for twelve people.\nThe invite went out."_s,
                               u"c1"_s);
    state_.setTodos({todo(u"t1"_s, u"Call the printer"_s), todo(u"t2"_s, u"Book the room"_s)});
    ShellData data = ShellData::from(Fixtures::snapshot(3, 2, std::nullopt), u"Connected"_s, true);
    LiveResult live;
    live.id = u"live-venues"_s;
    live.title = u"Venue shortlist"_s;
    live.projectName = u"Offsite"_s;
    live.summary = u"Three places under budget"_s;
    data.liveResults = {live};
    const NotchResults results =
        NotchResults::from(ResultFixtures::demoCatalog(), ResultFixtures::projectNames(), std::nullopt);
    for (const Shown& one : shown) {
        auto model = std::make_shared<NotchShellModel>();
        model->setObjectName(QString::fromLatin1(one.name));
        // The model gets the address of a member, and the callbacks capture this, so the scene
        // must stay in place while its models are in use.
        model->setStore(&store_);
        model->setShellState(&state_);
        // Copied per model, so that a rows hook changes what one model shows and leaves the next
        // with the defaults.
        ShellData ownData = data;
        NotchResults ownResults = results;
        if (one.rows) {
            one.rows(ownData, ownResults);
        }
        model->setData(ownData);
        model->setResults(ownResults);
        model->setDrawsChrome(one.drawsChrome);
        ShellActions record = actions();
        record.now = {runningGoal()};
        // Runs after the defaults are set and before the model receives them, so an entry can
        // replace any callback or the now list.
        if (one.change) {
            one.change(record);
        }
        model->setActions(record);
        model->setPresentation(one.presentation);
        models_.append(model);
    }
}

// Hands out plain pointers; models_ keeps the ownership, so they are valid while the scene lives.
QVariantList ShellScene::models() const {
    QVariantList all;
    for (const std::shared_ptr<NotchShellModel>& model : models_) {
        all.append(QVariant::fromValue(static_cast<QObject*>(model.get())));
    }
    return all;
}

// Opening a result with the id "live-venues" logs "result live-venues".
ShellActions ShellScene::actions() {
    ShellActions actions;
    actions.openRoute = [this](ShellRoute route) { calls_ << u"route "_s + shellroute::rawValue(route); };
    actions.expand = [this] { calls_ << u"expand"_s; };
    actions.openResult = [this](const ResultRef& ref) { calls_ << u"result "_s + ref.resultId; };
    actions.installUpdate = [this] { calls_ << u"install"_s; };
    actions.dismissUpdate = [this] { calls_ << u"dismiss"_s; };
    return actions;
}
