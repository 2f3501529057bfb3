/*
 * Turns the onboarding model and palette into ready-made maps for the pages, and turns user
 * actions into host callbacks. Data flows one way: an action is checked against the current model
 * and reported, and the pages change only when a new model arrives through setModel. The page
 * functions build their maps afresh on each call, so the changed signal is what tells the view to
 * read them again. Action checks repeat the conditions under which the pages offer their controls,
 * so the two must be kept in step.
 */
#include "HelvaneUI/welcome/OnboardingViewModel.h"

#include "HelvaneKit/following/BrandAssetRegistry.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/welcome/OnboardingTexts.h"

namespace helvaneui {

namespace {

using Step = OnboardingState::Step;
using SignInStatus = OnboardingModel::SignInStatus;
using Pairing = OnboardingModel::Pairing;

// The provider's mark as a glyph in its accent colour.
QVariantMap providerMark(ProviderKind provider) {
    // Returns just the two mark keys, so that callers can merge them into a larger map.
    const BrandAsset asset = BrandAssetRegistry::asset(provider);
    return {{QStringLiteral("glyph"), asset.fallbackGlyph}, {QStringLiteral("accent"), hexColor(asset.accentHex, 1)}};
}

template <typename Case, typename Variant>
const Case* caseOf(const Variant& value) {
    // Gives a pointer into the variant, or null when it holds another case. The pointer is valid
    // only while that variant lives and keeps its case, so it must not be held across a model
    // change.
    return std::get_if<Case>(&value);
}

}  // namespace

// The callbacks start as functions that do nothing, because calling an empty std::function throws.
// An action before setCallbacks is therefore harmless.
OnboardingViewModel::OnboardingViewModel(QObject* parent)
    : QObject(parent),
      callbacks_([](SignInChoice) {}, [](ProviderKind) {}, [](const QString&) {}, [] {}, [] {}, [] {}, [] {}) {}

// An equal model is dropped whole, including its animated flag, so pageMotion keeps the choice
// made with the last real change.
void OnboardingViewModel::setModel(const OnboardingModel& model, bool animated) {
    if (model_ != model) {
        // The steps must be compared before the assignment below overwrites the old one.
        const bool stepMoved = model_.state.step != model.state.step;
        model_ = model;
        // Set before the signals, so a listener that reads pageMotion gets the motion meant for
        // this change.
        animated_ = animated;
        emit changed();
        if (stepMoved) {
            emit stepChanged();
        }
    }
}

Motion OnboardingViewModel::pageMotion() const {
    return animated_ ? Motion::easeInOut(0.35) : Motion::none();
}

void OnboardingViewModel::setCallbacks(OnboardingCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
}

// The page maps contain palette colours, so a new palette makes them out of date just as a new
// model does.
void OnboardingViewModel::setPalette(const Palette& palette) {
    if (palette_ != palette) {
        palette_ = palette;
        emit changed();
    }
}

void OnboardingViewModel::setReduceMotion(bool reduce) {
    if (reduceMotion_ != reduce) {
        reduceMotion_ = reduce;
        emit changed();
    }
}

QString OnboardingViewModel::brand() const {
    return onboardingtexts::brand();
}

QString OnboardingViewModel::counter() const {
    return onboardingtexts::counter(model_.state.step);
}

// Segments are lit up to and including the current step: a step of value 1 gives true, true,
// false, false, and a value of 3 or more lights all four.
QList<bool> OnboardingViewModel::segments() const {
    QList<bool> lit;
    for (int i = 0; i < 4; ++i) {
        lit.append(i <= int(model_.state.step));
    }
    return lit;
}

// The first page has nothing before it and the done page offers no return. The back action asks
// this same function.
bool OnboardingViewModel::showsBack() const {
    const Step step = model_.state.step;
    return step == Step::chooseAI || step == Step::permissions || step == Step::phone;
}

QString OnboardingViewModel::backTitle() const {
    return onboardingtexts::back();
}

QString OnboardingViewModel::provenance() const {
    return model_.provenance.caseName();
}

QVariantMap OnboardingViewModel::signInPage() const {
    const SignInStatus::Value& status = model_.signInStatus;
    // The defaults describe a plain line in the secondary colour, which is what a cancelled
    // sign-in uses. The other cases replace only what differs.
    Status shown = Status::Line;
    QString text;
    QColor colour = palette_.secondary;
    if (caseOf<SignInStatus::Idle>(status)) {
        shown = Status::None;
    } else if (caseOf<SignInStatus::InProgress>(status)) {
        shown = Status::Waiting;
        text = onboardingtexts::waitingForBrowser();
    } else if (caseOf<SignInStatus::Cancelled>(status)) {
        text = onboardingtexts::signInCancelled();
    } else if (const auto* failed = caseOf<SignInStatus::Failed>(status)) {
        text = failed->message;
        colour = palette_.error;
    } else if (const auto* unavailable = caseOf<SignInStatus::Unavailable>(status)) {
        text = unavailable->message;
        colour = palette_.warning;
    }
    // Account buttons are disabled only while a sign-in is in progress, so a cancelled, failed or
    // unavailable one can be tried again. The local choice has no such flag because it stays open
    // throughout.
    return {{QStringLiteral("title"), onboardingtexts::introTitle()},
            {QStringLiteral("subtitle"), onboardingtexts::introSubtitle()},
            {QStringLiteral("apple"), onboardingtexts::continueWithApple()},
            {QStringLiteral("google"), onboardingtexts::continueWithGoogle()},
            {QStringLiteral("local"), onboardingtexts::useLocally()},
            {QStringLiteral("accountsEnabled"), !caseOf<SignInStatus::InProgress>(status)},
            {QStringLiteral("status"), int(shown)},
            {QStringLiteral("statusText"), text},
            {QStringLiteral("statusColour"), colour}};
}

QVariantMap OnboardingViewModel::choosePage() const {
    const OnboardingState& state = model_.state;
    QVariantList rows;
    for (const DetectedAdapter& adapter : model_.adapters) {
        // With no primary the comparison is false for each row, so none is selected.
        const bool selected = state.primary == adapter.provider;
        const QString status = onboardingtexts::adapterStatus(adapter.status);
        // The row starts with the glyph and accent, and the insert below adds the rest. A key
        // repeated there would overwrite the mark's value.
        QVariantMap row = providerMark(adapter.provider);
        // The version is added to the visible detail only when known, and is left out of the
        // accessible name. The provider entry holds the id that selectPrimary later looks up.
        row.insert({{QStringLiteral("provider"), adapter.id()},
                    {QStringLiteral("name"), adapter.provider.displayName()},
                    {QStringLiteral("detail"),
                     adapter.version ? status + QStringLiteral(" \u00B7 ") + *adapter.version : status},
                    {QStringLiteral("selected"), selected},
                    {QStringLiteral("enabled"), adapter.status != AdapterDetection::unsupported},
                    {QStringLiteral("accessibleName"), adapter.provider.displayName() + QStringLiteral(", ") + status},
                    {QStringLiteral("fill"), selected ? QColor(27, 27, 29) : palette_.surface},
                    {QStringLiteral("outline"), selected ? QColor(119, 119, 124) : QColor(34, 34, 36)},
                    {QStringLiteral("mark"), selected ? QStringLiteral("checkmark") : QStringLiteral("circle")},
                    {QStringLiteral("markColour"), selected ? palette_.primary : palette_.muted}});
        rows.append(row);
    }
    // The empty text appears only once loading is over, so the view does not report missing tools
    // while the search still runs. Continuing needs a primary, but this page does not check that
    // the primary is among the rows.
    return {{QStringLiteral("title"), onboardingtexts::chooseTitle()},
            {QStringLiteral("subtitle"), onboardingtexts::chooseSubtitle(state.signIn)},
            {QStringLiteral("loading"), model_.adaptersLoading},
            {QStringLiteral("loadingText"), onboardingtexts::checkingTools()},
            {QStringLiteral("emptyText"),
             !model_.adaptersLoading && model_.adapters.isEmpty() ? onboardingtexts::noToolFound() : QString()},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("note"), onboardingtexts::paidUsageNote()},
            {QStringLiteral("continueTitle"), onboardingtexts::continueWith(state.primary)},
            {QStringLiteral("continueEnabled"), state.primary.has_value()}};
}

QVariantMap OnboardingViewModel::capabilitiesPage() const {
    QVariantList rows;
    for (const PermissionItem& item : model_.permissions) {
        QString control;
        // Rows are plain muted labels unless a case says otherwise. Only notDetermined and denied
        // become buttons, the same two statuses that requestPermission lets through.
        bool button = false;
        QColor colour = palette_.muted;
        switch (item.status) {
        case PermissionStatus::notDetermined:
            control = onboardingtexts::enable();
            button = true;
            break;
        case PermissionStatus::denied:
            control = onboardingtexts::openSettings();
            button = true;
            break;
        case PermissionStatus::granted:
            control = onboardingtexts::enabled();
            colour = palette_.success;
            break;
        case PermissionStatus::requiresRelaunch:
            control = onboardingtexts::relaunchRequired();
            colour = palette_.warning;
            break;
        case PermissionStatus::unavailable:
            control = onboardingtexts::unavailableHere();
            break;
        case PermissionStatus::unknown:
            control = onboardingtexts::unknownStatus();
            break;
        }
        // The id goes into the row so that the view can hand it back to requestPermission.
        rows.append(QVariantMap{{QStringLiteral("id"), item.id},
                                {QStringLiteral("title"), item.title},
                                {QStringLiteral("detail"), item.detail},
                                {QStringLiteral("button"), button},
                                {QStringLiteral("control"), control},
                                {QStringLiteral("controlColour"), colour}});
    }
    return {{QStringLiteral("title"), onboardingtexts::capabilitiesTitle()},
            {QStringLiteral("subtitle"), onboardingtexts::capabilitiesSubtitle()},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("continueTitle"), onboardingtexts::continueOn()},
            {QStringLiteral("laterTitle"), onboardingtexts::setUpLater()}};
}

QVariantMap OnboardingViewModel::phonePage() const {
    const Pairing::Value& pairing = model_.pairing;
    QVariantMap page{{QStringLiteral("title"), onboardingtexts::phoneTitle()},
                     {QStringLiteral("subtitle"), onboardingtexts::phoneSubtitle(model_.state.signIn)}};
    const bool paired = caseOf<Pairing::Paired>(pairing) != nullptr;
    // The label must agree with phoneButton: a paired phone moves on, and anything else skips.
    // Local users read "Continue locally" for that same skip.
    page.insert(QStringLiteral("button"), paired ? onboardingtexts::openHelvane()
                                          : model_.state.signIn == SignInChoice::local
                                              ? onboardingtexts::continueLocally()
                                              : onboardingtexts::skipForNow());
    // Each case adds its card kind and only the keys that card needs, so the view should look at
    // the card before it reads the others. A payload, for example, exists only with an open offer.
    if (const auto* unavailable = caseOf<Pairing::Unavailable>(pairing)) {
        page.insert({{QStringLiteral("card"), int(Card::Message)},
                     {QStringLiteral("text"), unavailable->message},
                     {QStringLiteral("textColour"), palette_.secondary}});
    } else if (const auto* failed = caseOf<Pairing::Failed>(pairing)) {
        page.insert({{QStringLiteral("card"), int(Card::Message)},
                     {QStringLiteral("text"), failed->message},
                     {QStringLiteral("textColour"), palette_.error}});
    } else if (const auto* offer = caseOf<Pairing::Ready>(pairing)) {
        page.insert({{QStringLiteral("card"), int(Card::Offer)},
                     {QStringLiteral("payload"), offer->challenge},
                     {QStringLiteral("codeLine"), onboardingtexts::codeLine(offer->code, offer->expires)},
                     {QStringLiteral("hint"), onboardingtexts::scanHint()}});
    } else if (const auto* waiting = caseOf<Pairing::AwaitingConfirmation>(pairing)) {
        page.insert({{QStringLiteral("card"), int(Card::Confirmation)},
                     {QStringLiteral("confirm"), onboardingtexts::confirmDevice(waiting->deviceName)},
                     {QStringLiteral("phrase"), waiting->phrase},
                     {QStringLiteral("hint"), onboardingtexts::comparePhrase()}});
    } else if (const auto* done = caseOf<Pairing::Paired>(pairing)) {
        page.insert({{QStringLiteral("card"), int(Card::Paired)},
                     {QStringLiteral("text"), onboardingtexts::pairedDevice(done->deviceName)},
                     {QStringLiteral("textColour"), palette_.success}});
    }
    return page;
}

QVariantMap OnboardingViewModel::readyPage() const {
    // The hasMark entry tells the view whether glyph and accent are present, since they are added
    // only with a primary.
    QVariantMap page{{QStringLiteral("title"), onboardingtexts::readyTitle()},
                     {QStringLiteral("summary"), onboardingtexts::readySummary(model_.state)},
                     {QStringLiteral("button"), onboardingtexts::openHome()},
                     {QStringLiteral("hasMark"), model_.state.primary.has_value()}};
    if (model_.state.primary) {
        page.insert(providerMark(*model_.state.primary));
    }
    return page;
}

void OnboardingViewModel::signIn(int choice) {
    // The order fixes the numbers the view passes: 0 is Apple, 1 Google and 2 local. The range
    // check below keeps any other number from indexing past the array.
    static const SignInChoice choices[] = {SignInChoice::apple, SignInChoice::google, SignInChoice::local};
    if (choice < 0 || choice > 2) {
        return;
    }
    // While the browser sign-in runs, only the local choice is open.
    if (choice != 2 && caseOf<SignInStatus::InProgress>(model_.signInStatus)) {
        return;
    }
    callbacks_.signIn(choices[choice]);
}

void OnboardingViewModel::selectPrimary(const QString& provider) {
    for (const DetectedAdapter& adapter : model_.adapters) {
        // The id is looked up in the current model, so an outdated or unknown one does nothing.
        // Unsupported adapters are refused here as well as shown disabled.
        if (adapter.id() == provider && adapter.status != AdapterDetection::unsupported) {
            callbacks_.selectPrimary(adapter.provider);
            // Returning at once matters: the host may answer the callback with a new model, which
            // would replace the list this loop walks.
            return;
        }
    }
}

void OnboardingViewModel::requestPermission(const QString& id) {
    for (const PermissionItem& item : model_.permissions) {
        // A permission whose status has moved on since the row was drawn, say to granted, is
        // ignored without a callback.
        if (item.id == id &&
            (item.status == PermissionStatus::notDetermined || item.status == PermissionStatus::denied)) {
            callbacks_.requestPermission(id);
            return;
        }
    }
}

// Passed on without a check, so whether the step may advance is left to the host.
void OnboardingViewModel::next() {
    callbacks_.next();
}

void OnboardingViewModel::back() {
    if (showsBack()) {
        callbacks_.back();
    }
}

void OnboardingViewModel::phoneButton() {
    // A paired phone makes this an ordinary step forward; in the remaining cases, even with an
    // offer still open, the host hears that the phone was skipped.
    if (caseOf<Pairing::Paired>(model_.pairing)) {
        callbacks_.next();
    } else {
        callbacks_.skipPhone();
    }
}

void OnboardingViewModel::finish() {
    callbacks_.finish();
}

}  // namespace helvaneui
