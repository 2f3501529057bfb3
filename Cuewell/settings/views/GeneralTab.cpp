/*
 * Backs the General page by joining stored settings, the login entry and a few callbacks to QML.
 * The placement and give-way choices are not cached: reads go to the defaults, a pick writes
 * there, and the defaults' change signal makes QML read again. Login and hover states are cached
 * instead, and are refreshed by reread() or by their own setters. Indices passed to and from QML
 * are positions in the two choice lists, so the lists, the stored words and the fallback words
 * must agree.
 */
#include "Cuewell/settings/views/GeneralTab.h"

#include "Cuewell/prompter/HoverSetting.h"
#include "Cuewell/prompter/PrompterPlacement.h"
#include "Cuewell/prompter/views/SeeThrough.h"
#include "Cuewell/settings/views/ShortcutCards.h"
#include "Platform/defaults/Defaults.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString placementKey = u"prompter.placement"_s;
const QString wayKey = u"prompter.giveWay"_s;

struct GeneralChoice {
    QString value;
    QString title;
};

// The order is what QML's indices refer to. The first entry also stands for an unknown stored
// value, so it should stay the same word that placement() falls back to.
const QList<GeneralChoice>& placementChoices() {
    static const QList<GeneralChoice> choices{
        {u"auto"_s, u"Automatic"_s}, {u"notch"_s, u"From the top edge"_s}, {u"island"_s, u"Floating island"_s}};
    return choices;
}

const QList<GeneralChoice>& wayChoices() {
    static const QList<GeneralChoice> choices{{u"see"_s, u"See-through"_s},
                                              {u"side"_s, u"Slides aside"_s},
                                              {u"down"_s, u"Moves down"_s},
                                              {u"stay"_s, u"Stays"_s}};
    return choices;
}

QVariantList generalChoiceList(const QList<GeneralChoice>& choices) {
    QVariantList list;
    for (const GeneralChoice& choice : choices) {
        list.append(QVariantMap{{u"value"_s, choice.value}, {u"title"_s, choice.title}, {u"symbol"_s, QString()}});
    }
    return list;
}

// The index of a stored value among the choices; the first choice for a
// value none of them has.
int generalChoiceIndex(const QList<GeneralChoice>& choices, const QString& value) {
    // In the give-way list "side" gives 1 and "stay" gives 3, the same positions chooseWay() takes
    // back.
    const auto found =
        std::find_if(choices.begin(), choices.end(), [&](const GeneralChoice& c) { return c.value == value; });
    return found == choices.end() ? 0 : int(found - choices.begin());
}

}  // namespace

GeneralTab::GeneralTab(platform::Defaults& defaults, Shortcuts& shortcuts, UpdatesCard* updates,
                       platform::LoginItem login, Screens screens, Actions actions, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      login_(std::move(login)),
      screens_(std::move(screens)),
      actions_(std::move(actions)),
      shortcuts_(new ShortcutCards(shortcuts, this)),
      updates_(updates) {
    // The pointer is dereferenced here, so it must not be null; from now on the page deletes the
    // updates card, as it does the shortcut cards.
    updates_->setParent(this);
    // Reports a change of either key, which is why the pick methods do not emit choicesChanged
    // themselves.
    connect(&defaults_, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == placementKey || key == wayKey) {
            emit choicesChanged();
        }
    });
    reread();
}

QString GeneralTab::placementTitle() {
    return u"Where the prompter sits"_s;
}

QString GeneralTab::placementNote() const {
    return placementNote(screens_ ? screens_() : QList<PanelScreen>{});
}

QString GeneralTab::placementNote(const QList<PanelScreen>& screens) {
    const auto notched =
        std::find_if(screens.begin(), screens.end(), [](const PanelScreen& s) { return s.safeAreaTop > 0; });
    const auto primary = std::find_if(screens.begin(), screens.end(), [](const PanelScreen& s) { return s.main; });
    // A camera cut-out beats the primary screen: with a primary at safeAreaTop 0 and a second
    // screen at 30, the note is about the second. Screens of which none is notched or main give an
    // empty note.
    const auto chosen = notched != screens.end() ? notched : primary;
    if (chosen == screens.end()) {
        return {};
    }
    // Asks for "auto" whatever is stored, because the note explains Automatic and not the current
    // pick.
    if (PrompterPlacement::choose(u"auto"_s, *chosen) == PrompterPlacement::notch) {
        return u"This screen has a cut-out for the camera: Automatic grows the prompter out of it, right under "
               "your camera."_s;
    }
    return u"Automatic floats the prompter near the top of the screen, under any top bar."_s;
}

QVariantList GeneralTab::placements() {
    return generalChoiceList(placementChoices());
}

int GeneralTab::placementIndex() const {
    return generalChoiceIndex(placementChoices(), placement());
}

QString GeneralTab::wayTitle() {
    return u"When you reach for what's under it"_s;
}

QString GeneralTab::wayNote() const {
    // The strip is drawn as every window of the program is.
    return wayNote(way(), SeeThrough::drawnHere());
}

QString GeneralTab::wayNote(const QString& way, bool showsBeneath) {
    if (way == u"side") {
        return u"In a call, take the pointer to the top of the screen: the side you point at opens, so your tabs are "
               "free. The words stay under the camera."_s;
    }
    if (way == u"down") {
        return u"In a call, take the pointer to the top of the screen: the prompter goes to the bottom and comes back "
               "up when you leave."_s;
    }
    if (way == u"stay") {
        return u"It never moves by itself. You can still pull it down to the bottom, and throw it back up."_s;
    }
    // Only see-through and unknown words get this far, so showsBeneath has no effect on the other
    // three notes.
    if (!showsBeneath) {
        return u"Here Tavro draws in software, which can't show what is under the strip: it stays where it is and "
               "keeps your clicks. Pick another way to reach what is under it."_s;
    }
    return u"In a call, it opens like water around your pointer: you see and click what is under it. The words stay "
           "where they are."_s;
}

QVariantList GeneralTab::ways() {
    return generalChoiceList(wayChoices());
}

int GeneralTab::wayIndex() const {
    return generalChoiceIndex(wayChoices(), way());
}

QString GeneralTab::loginTitle() {
    return u"Open at login"_s;
}

QString GeneralTab::loginNote() {
    return u"Waits quietly in the tray; nothing listens until you start a call."_s;
}

QString GeneralTab::hoverTitle() {
    return u"Open on hover"_s;
}

QString GeneralTab::hoverNote() {
    return u"Rest the pointer at the top centre of the screen and the prompter opens; move away and it folds back, "
           "unless you clicked into it."_s;
}

QString GeneralTab::tourTitle() {
    return u"What it can do"_s;
}

QString GeneralTab::tourLabel() {
    return u"Show me"_s;
}

QString GeneralTab::setupTitle() {
    return u"Setup"_s;
}

QString GeneralTab::setupNote() {
    return u"Your AI, the permissions, your languages and how you talk, step by step again."_s;
}

QString GeneralTab::setupLabel() {
    return u"Show setup"_s;
}

// All three signals go out even without a change; screensChanged is what makes QML fetch the
// screens again for the placement note.
void GeneralTab::reread() {
    atLogin_ = login_.enabled();
    loginError_.clear();
    hoverOpen_ = HoverSetting::enabled(defaults_);
    emit loginChanged();
    emit hoverChanged();
    emit screensChanged();
}

void GeneralTab::choosePlacement(int index) {
    const QList<GeneralChoice>& choices = placementChoices();
    // Index -1 or 3 is ignored, and so is the current pick. The test compares words, not indices:
    // an unknown stored word shows as 0, yet picking 0 still writes "auto" over it.
    if (index < 0 || index >= choices.size() || choices[index].value == placement()) {
        return;
    }
    // Stored before the callback, so that code which reads the setting there finds the new
    // placement.
    defaults_.set(placementKey, choices[index].value);
    if (actions_.placementChanged) {
        actions_.placementChanged();
    }
}

void GeneralTab::chooseWay(int index) {
    const QList<GeneralChoice>& choices = wayChoices();
    if (index >= 0 && index < choices.size() && choices[index].value != way()) {
        defaults_.set(wayKey, choices[index].value);
    }
}

void GeneralTab::setAtLogin(bool on) {
    const platform::Outcome<> changed = on ? login_.enable() : login_.disable();
    loginError_ = changed ? QString() : u"Couldn't change it: "_s + changed.error().message;
    // Read back instead of assumed: if enabling fails, the page shows the entry's real state
    // beside the error.
    atLogin_ = login_.enabled();
    emit loginChanged();
}

void GeneralTab::setHoverOpen(bool on) {
    HoverSetting::set(defaults_, on);
    if (hoverOpen_ != on) {
        hoverOpen_ = on;
        emit hoverChanged();
    }
}

void GeneralTab::showSetup() {
    // Calling an empty std::function throws, so an action that was not given is skipped.
    if (actions_.showSetup) {
        actions_.showSetup();
    }
}

void GeneralTab::showTour() {
    if (actions_.showTour) {
        actions_.showTour();
    }
}

void GeneralTab::addTo(QVariantMap& properties) {
    // Hands over a plain pointer, so the page must stay alive while the view uses it.
    properties.insert(u"general"_s, QVariant::fromValue(this));
}

QString GeneralTab::placement() const {
    return defaults_.string(placementKey, u"auto"_s);
}

QString GeneralTab::way() const {
    return defaults_.string(wayKey, u"see"_s);
}
