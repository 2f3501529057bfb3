/*
 * Runs the settings window: which page is selected, the models of its cards, and a counter that
 * ticks while the window is shown. Two flags, for the comparison card and the note on key costs,
 * are derived from the providers' links. They are worked out at the start, on each change of the
 * connect model's revision or the stored keys, and when the AI page is selected, and are announced
 * only if one of them changed.
 */
#include "Cuewell/settings/views/SettingsModel.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/StoredKeys.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/ConnectModel.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

// A tab that isn't offered falls back to the AI page, so tabIndex finds the tab in the list. The
// connect model and the prompter are held by reference and must outlive this object; the card
// models are its children and go with it.
SettingsModel::SettingsModel(SettingsTab tab, ConnectModel& connect, Prompter& prompter,
                             const ConnectViewModel::SignIns& signIns, double height, QObject* parent)
    : QObject(parent),
      tab_(offered(tab) ? tab : SettingsTab(SettingsTab::ai)),
      connect_(connect),
      height_(height),
      connectView_(new ConnectViewModel(connect, std::nullopt, signIns, this)),
      compare_(new CompareCardModel(prompter, connect, this)),
      elevenLabs_(new ElevenLabsKeyModel(this)) {
    // Set before load(), so that a report made during the load isn't missed.
    elevenLabs_->onStored = [&prompter](bool stored) { prompter.setHasElevenKey(stored); };
    elevenLabs_->load();
    QObject::connect(&connect_, &ConnectModel::revisionChanged, this, &SettingsModel::readLinks);
    QObject::connect(&StoredKeys::shared(), &StoredKeys::changed, this, &SettingsModel::readLinks);
    readLinks();
}

SettingsModel::~SettingsModel() {
    // The tick callback uses this object, so it is stopped before the members go.
    ticking_.cancel();
}

// The order here is the order of the tabs on screen, and the indexes of select and tabIndex count
// by it: 0 is the AI page, 4 is privacy.
const QList<SettingsTab>& SettingsModel::offeredTabs() {
    static const QList<SettingsTab> offered{SettingsTab::ai, SettingsTab::you, SettingsTab::permissions,
                                            SettingsTab::general, SettingsTab::privacy};
    return offered;
}

bool SettingsModel::offered(SettingsTab tab) {
    return offeredTabs().contains(tab);
}

int SettingsModel::tabIndex() const {
    return int(offeredTabs().indexOf(tab_));
}

QVariantList SettingsModel::tabs() const {
    QVariantList tabs;
    for (SettingsTab tab : offeredTabs()) {
        tabs.append(
            QVariantMap{{u"title"_s, tab.rawValue()}, {u"symbol"_s, tab.symbol()}, {u"selected"_s, tab == tab_}});
    }
    return tabs;
}

QString SettingsModel::version() const {
    return versionOf(QCoreApplication::applicationVersion());
}

QString SettingsModel::versionOf(const QString& buildVersion) {
    return buildVersion.isEmpty() ? u"dev"_s : buildVersion;
}

QString SettingsModel::brand() {
    return u"Tavro"_s;
}

QString SettingsModel::aiIntro() {
    return u"Connect the AIs you use. In the prompter you pick one for each call."_s;
}

QString SettingsModel::keyNote() {
    return u"With an API key you pay your AI company for what you use; a one-hour call is usually a few cents."_s;
}

QString SettingsModel::youTitle() {
    return u"Who you are"_s;
}

QString SettingsModel::youDetail() {
    return u"Said once, known in every call and talk."_s;
}

void SettingsModel::select(int index) {
    const QList<SettingsTab>& all = offeredTabs();
    // An index outside the list, such as -1 or 5, and the page already open change nothing and
    // send no signal.
    if (index < 0 || index >= all.size() || all[index] == tab_) {
        return;
    }
    tab_ = all[index];
    emit tabChanged();
    if (aiShown()) {
        // The links are read again each time the AI page comes into view.
        readLinks();
        compare_->reread();
    }
}

// The old timer is stopped whichever way the call goes, so showing twice doesn't leave two
// running. Each showing counts from 0 again, and the reset is signalled only if the count had
// moved.
void SettingsModel::setShown(bool shown) {
    ticking_.cancel();
    if (tick_ != 0) {
        tick_ = 0;
        emit tickChanged();
    }
    if (!shown) {
        return;
    }
    ticking_ = platform::Clock::shared().every(tickEvery, this, [this] {
        ++tick_;
        emit tickChanged();
    });
}

void SettingsModel::readLinks() {
    // The comparison needs Claude or OpenAI linked through its app; Gemini's app doesn't count.
    // The key note needs just one provider linked by key. Claude by app and Gemini by key set both
    // flags, while Gemini by app alone sets neither.
    const bool compare =
        Connections::link(Provider::claude) == LinkKind::app || Connections::link(Provider::openai) == LinkKind::app;
    const auto& all = Provider::allCases();
    const bool byKey =
        std::any_of(all.begin(), all.end(), [](Provider p) { return Connections::link(p) == LinkKind::key; });
    if (compare == showsCompare_ && byKey == showsKeyNote_) {
        return;
    }
    showsCompare_ = compare;
    showsKeyNote_ = byKey;
    emit linksChanged();
}
