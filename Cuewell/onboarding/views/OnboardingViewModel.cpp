/*
 * Turns the setup model's step, tick and links into what the setup window draws, and the footer's
 * presses back into calls on that model. The step itself is not kept here: the getters ask the
 * model again, and the signals only tell QML when to read. A step change runs arrive(), and a
 * change of the connect cards runs readLinks(). The one-second timer merely raises the model's
 * tick; the model's own tickChanged then moves the permission rows.
 */
#include "Cuewell/onboarding/views/OnboardingViewModel.h"

#include "Cuewell/onboarding/Onboarding.h"
#include "Cuewell/onboarding/views/CallLanguageChoice.h"
#include "Cuewell/onboarding/views/PermissionRows.h"
#include "Cuewell/onboarding/views/SetupTexts.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/views/LanguagesModel.h"
#include "HelvaneUI/foundation/SymbolName.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double currentDot = 20;
constexpr double otherDot = 6;
constexpr double laterDotOpacity = 0.16;

QVariantMap item(const QString& symbol, const QString& title, const QString& detail = {}) {
    return {{u"symbol"_s, symbol}, {u"title"_s, title}, {u"detail"_s, detail}};
}

}  // namespace

// The child models take this object as their parent, so Qt deletes them with it. The setup model
// is held by reference and has to outlive this object.
OnboardingViewModel::OnboardingViewModel(Onboarding& onboarding, const ConnectViewModel::SignIns& signIns,
                                         QObject* parent)
    : QObject(parent),
      onboarding_(onboarding),
      connectView_(new ConnectViewModel(onboarding.connect(), std::nullopt, signIns, this)),
      rows_(new PermissionRows(onboarding.permissions(), this)),
      languages_(new CallLanguageChoice(onboarding.prompter(), this)),
      languagesSection_(new LanguagesModel(onboarding.prompter(), this)),
      elevenLabs_(new ElevenLabsKeyModel(this)) {
    Prompter& prompter = onboarding.prompter();
    // Set before load(), so that a report made while loading already finds its way to the
    // prompter.
    elevenLabs_->onStored = [&prompter](bool stored) { prompter.setHasElevenKey(stored); };
    elevenLabs_->load();
    connect(&onboarding_, &Onboarding::stepChanged, this, &OnboardingViewModel::arrive);
    // The rows move before tickChanged goes out, so whoever handles that signal finds rows that
    // have had the new tick.
    connect(&onboarding_, &Onboarding::tickChanged, this, [this] {
        rows_->setTick(onboarding_.tick());
        emit tickChanged();
    });
    connect(connectView_, &ConnectViewModel::cardsChanged, this, &OnboardingViewModel::readLinks);
    // The connections bring later changes only, so the present state is read once by hand. A
    // window made while the setup already stands on the ready page gets its tips this way.
    readLinks();
    arrive();
}

OnboardingViewModel::~OnboardingViewModel() {
    ticking_.cancel();
}

OnboardingStep OnboardingViewModel::currentStep() const {
    return onboarding_.step();
}

bool OnboardingViewModel::centred() const {
    return currentStep() == OnboardingStep::welcome || currentStep() == OnboardingStep::ready;
}

QVariantList OnboardingViewModel::dots() const {
    QVariantList dots;
    // Raw values serve as positions. With the current step at 2, steps 0 to 2 are drawn at full
    // opacity and later ones at 0.16, while step 2 alone is 20 wide and the rest 6.
    for (OnboardingStep step : OnboardingStep::allCases()) {
        const bool current = step == currentStep();
        dots.append(QVariantMap{{u"width"_s, current ? currentDot : otherDot},
                                {u"opacity"_s, step.rawValue() <= currentStep().rawValue() ? 1.0 : laterDotOpacity}});
    }
    return dots;
}

QString OnboardingViewModel::counter() const {
    // Raw values start at zero, so one is added for the reader: step 2 is shown as page 3.
    return setuptexts::counter(currentStep().rawValue() + 1, int(OnboardingStep::allCases().size()),
                               currentStep().name());
}

QString OnboardingViewModel::mainText() const {
    switch (currentStep()) {
    case OnboardingStep::welcome:
        return setuptexts::getStarted();
    case OnboardingStep::ready:
        return setuptexts::start();
    default:
        return setuptexts::continueOn();
    }
}

QString OnboardingViewModel::mainSymbol() const {
    return currentStep() == OnboardingStep::ready ? symbolName("arrow.up.forward") : symbolName("arrow.right");
}

// The answer depends on the step as well as on linked_, which is why arrive() emits mainChanged
// too and not just readLinks().
bool OnboardingViewModel::mainEnabled() const {
    return currentStep() != OnboardingStep::connect || linked_;
}

QString OnboardingViewModel::mainHelp() const {
    return mainEnabled() ? QString() : setuptexts::connectFirst();
}

bool OnboardingViewModel::showsBack() const {
    return currentStep() != OnboardingStep::welcome;
}

bool OnboardingViewModel::showsSkip() const {
    return currentStep() == OnboardingStep::ready;
}

int OnboardingViewModel::tick() const {
    return onboarding_.tick();
}

QString OnboardingViewModel::backText() {
    return setuptexts::back();
}

QString OnboardingViewModel::skipText() {
    return setuptexts::skipIntroduction();
}

QVariantMap OnboardingViewModel::texts() {
    return {
        {u"name"_s, setuptexts::name()},
        {u"promise"_s, setuptexts::promise()},
        {u"connectTitle"_s, setuptexts::connectTitle()},
        {u"connectDetail"_s, setuptexts::connectDetail()},
        {u"permissionsTitle"_s, setuptexts::permissionsTitle()},
        {u"permissionsDetail"_s, setuptexts::permissionsDetail()},
        {u"recordingNote"_s, setuptexts::recordingNote()},
        {u"languagesTitle"_s, setuptexts::languagesTitle()},
        {u"languagesDetail"_s, setuptexts::languagesDetail()},
        {u"readyTitle"_s, setuptexts::readyTitle()},
        {u"trayTitle"_s, setuptexts::trayTitle()},
        {u"trayDetail"_s, setuptexts::trayDetail()},
        {u"forLater"_s, setuptexts::forLater()},
    };
}

QVariantList OnboardingViewModel::facts() {
    return {
        item(symbolName("ear"), u"Listens to the call"_s, u"Zoom, Meet, Teams, FaceTime — and to you."_s),
        item(symbolName("text.bubble"), u"Writes what to say"_s, u"A cue or the exact words, in about a second."_s),
        item(symbolName("eye.slash"), setuptexts::offCameraTitle(), setuptexts::offCameraDetail()),
        item(symbolName("person.badge.key"), u"Your own AI"_s, u"Claude, OpenAI or Gemini. We never see your calls."_s),
    };
}

QVariantList OnboardingViewModel::rowList() const {
    return rows_->list();
}

QVariantList OnboardingViewModel::tipsFor(const std::optional<QString>& openShortcut) {
    return {
        item(symbolName("cursorarrow"), setuptexts::openTip(openShortcut.value_or(QString()))),
        item(symbolName("doc.text"), setuptexts::worksTip()),
        item(symbolName("hand.raised"), setuptexts::lawTip()),
    };
}

// The condition is checked again here, so a call that bypasses the disabled button cannot leave
// the connect page unlinked.
void OnboardingViewModel::main() {
    if (!mainEnabled()) {
        return;
    }
    // QML reads forward on stepChanged, so the direction is set before the model moves. Set
    // afterwards, a stepChanged sent from within next() would still show the old direction.
    forward_ = true;
    onboarding_.next();
}

void OnboardingViewModel::back() {
    forward_ = false;
    onboarding_.back();
}

void OnboardingViewModel::skip() {
    onboarding_.skipIntroduction();
}

void OnboardingViewModel::setShown(bool shown) {
    // Cancelling first keeps it to one timer: shown twice in a row, the tick still rises by one a
    // second, not two.
    ticking_.cancel();
    if (!shown) {
        return;
    }
    // The count lives in the setup model, so it goes on from where it stood when the window shows
    // again.
    ticking_ =
        platform::Clock::shared().every(tickEvery, this, [this] { onboarding_.setTick(onboarding_.tick() + 1); });
}

void OnboardingViewModel::readLinks() {
    // What the cards show as connected, so Continue waits for a provider
    // that answered its check.
    const bool linked = connectView_->anyConnected();
    // The cards can change without changing this answer, for instance when a second provider
    // connects, and then the button need not be read again.
    if (linked == linked_) {
        return;
    }
    linked_ = linked;
    emit mainChanged();
}

// What is left and the tips are a snapshot taken on arrival; later changes show on the next
// arrival. They are filled before stepChanged, so the ready page finds them in place when it comes
// up.
void OnboardingViewModel::arrive() {
    if (currentStep() == OnboardingStep::ready) {
        left_ = onboarding_.left();
        // The shortcut's callback may be unset; the tips are then made as for a shortcut that is
        // off.
        tips_ = tipsFor(onboarding_.openShortcut ? onboarding_.openShortcut() : std::nullopt);
        emit readyChanged();
    }
    emit stepChanged();
    emit mainChanged();
}
