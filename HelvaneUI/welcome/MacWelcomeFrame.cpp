/*
 * Turns the shared welcome model into what the panel's view shows, and turns footer presses into
 * step changes or host callbacks. Changes go one way: `go` and `press` edit the model through the
 * holder, the holder signals, and `modelMoved` rebuilds the footer and tells the view. The holder
 * is replaceable, with the frame's own one standing in whenever the host gives none. Direction and
 * motion settings live in the frame, not in the model.
 */
#include "HelvaneUI/welcome/MacWelcomeFrame.h"

#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/foundation/MotionContext.h"
#include "HelvaneUI/welcome/WelcomeTexts.h"

namespace {

using Step = MacWelcomeModel::Step;

// How far a page slides as it enters or leaves.
constexpr double pageSlide = 18;
constexpr double capsuleReached = 0.85;
constexpr double capsuleAhead = 0.14;

// QML receives copies wrapped in variants, so a changed footer reaches it through `footerChanged`
// and not through the old list.
QVariantList forQml(const QList<WelcomeFooterButton>& buttons) {
    QVariantList values;
    for (const WelcomeFooterButton& button : buttons) {
        values.append(QVariant::fromValue(button));
    }
    return values;
}

}  // namespace

MacWelcomeFrame::MacWelcomeFrame(QObject* parent) : QObject(parent) {
    // Must run before any getter, since `model()` dereferences `holder_`; it also fills the first
    // footer.
    setHolder(&ownHolder_);
}

void MacWelcomeFrame::setHolder(MacWelcomeModelHolder* holder) {
    // Comes before the new connections, because the list that names the old ones is overwritten
    // below.
    letGo(holderConnections_);
    holder_ = holder ? holder : &ownHolder_;
    holderConnections_ = {connect(holder_, &MacWelcomeModelHolder::modelChanged, this, &MacWelcomeFrame::modelMoved)};
    // The frame's own holder is a member and lives as long as the frame, so it needs no watch.
    if (holder_ != &ownHolder_) {
        // A host that goes before its view leaves it a fresh model.
        holderConnections_.append(connect(holder_, &QObject::destroyed, this, [this] { setHolder(nullptr); }));
    }
    // The new holder's model may differ from the last one without having signalled, so the view is
    // brought up to date here.
    modelMoved();
}

void MacWelcomeFrame::setActions(MacWelcomeActions actions) {
    actions_ = std::move(actions);
}

QString MacWelcomeFrame::brand() const {
    return welcometexts::brand();
}

QString MacWelcomeFrame::stepCount() const {
    return welcometexts::stepCount(model().step);
}

QList<double> MacWelcomeFrame::capsules() const {
    QList<double> opacities;
    for (const Step step : MacWelcomeModel::allSteps()) {
        // Compares enum values, and the current step counts as reached: at value 1, steps 0 and 1
        // get 0.85 and step 2 gets 0.14.
        opacities.append(int(model().step) < int(step) ? capsuleAhead : capsuleReached);
    }
    return opacities;
}

MacWelcomeFrame::Page MacWelcomeFrame::page() const {
    switch (model().step) {
    case Step::welcome:
        return Page::Welcome;
    case Step::account:
        return Page::Account;
    case Step::ai:
        return Page::Tools;
    case Step::permissions:
        return Page::Permissions;
    case Step::ready:
        break;
    }
    return Page::Ready;
}

QString MacWelcomeFrame::title() const {
    return welcometexts::sectionTitle(model().step);
}

QString MacWelcomeFrame::subtitle() const {
    return welcometexts::sectionSubtitle(model().step);
}

QVariantList MacWelcomeFrame::leading() const {
    return forQml(footer_.leading);
}

QVariantList MacWelcomeFrame::trailing() const {
    return forQml(footer_.trailing);
}

void MacWelcomeFrame::setReduceMotion(bool reduce) {
    if (reduceMotion_ != reduce) {
        reduceMotion_ = reduce;
        emit transitionChanged();
    }
}

void MacWelcomeFrame::setStaticRender(bool isStatic) {
    if (staticRender_ != isStatic) {
        staticRender_ = isStatic;
        emit transitionChanged();
    }
}

void MacWelcomeFrame::setShowCodeHelp(bool show) {
    if (showCodeHelp_ != show) {
        showCodeHelp_ = show;
        emit viewStateChanged();
    }
}

void MacWelcomeFrame::setShowAIInstall(bool show) {
    if (showAIInstall_ != show) {
        showAIInstall_ = show;
        emit viewStateChanged();
    }
}

// Going forward, the new page comes from 18 and the old one leaves to -18; going back swaps the
// signs.
double MacWelcomeFrame::enterOffset() const {
    if (reduceMotion_) {
        return 0;
    }
    return forward_ ? pageSlide : -pageSlide;
}

double MacWelcomeFrame::exitOffset() const {
    if (reduceMotion_) {
        return 0;
    }
    return forward_ ? -pageSlide : pageSlide;
}

Motion MacWelcomeFrame::stepMotion() const {
    // Static rendering wins over reduce motion, so no animation runs when both are set.
    if (staticRender_) {
        return Motion::none();
    }
    // Under reduce motion the spring gives way to the plain fade.
    return reduceMotion_ ? motioncontext::reducedAnimation() : Motion::spring(0.34, 0.92);
}

void MacWelcomeFrame::go(int delta) {
    // Set before the step is edited, so the offsets already fit the new direction when the step
    // change is signalled. A delta of 0 counts as backward.
    setForward(delta > 0);
    if (const auto next = MacWelcomeModel::stepFromRaw(int(model().step) + delta)) {
        holder_->edit([&](MacWelcomeModel& model) { model.step = *next; });
    }
}

void MacWelcomeFrame::press(int action) {
    // Looks in the footer now shown, so a number that matches none of its buttons is ignored.
    const auto shown = footer_.button(WelcomeFooterAction(action));
    if (!shown || !shown->enabled) {
        return;
    }
    switch (shown->action) {
    case WelcomeFooterAction::getStarted:
    case WelcomeFooterAction::continueOn:
        go(1);
        return;
    case WelcomeFooterAction::back:
        go(-1);
        return;
    case WelcomeFooterAction::useOffline:
        // The account is read as soon as the callback returns, so the step moves on here if the
        // host has written the local account by then.
        actions_.signIn(SignInChoice::local);
        // The host may stay signed out (it could not start local mode):
        // then the step stays.
        if (std::holds_alternative<MacWelcomeModel::Account::Local>(model().account)) {
            go(1);
        }
        return;
    case WelcomeFooterAction::connect:
        // Asks the host to join and leaves the step as it is.
        actions_.join();
        return;
    case WelcomeFooterAction::setUpLater:
        // Clears the primary choice first, so the next step does not start with one the user put
        // off.
        holder_->edit([](MacWelcomeModel& model) { model.primary.reset(); });
        go(1);
        return;
    case WelcomeFooterAction::finish:
        actions_.finish();
        return;
    }
}

// True means the press was passed on, not that the step moved: Connect gives true and stays on its
// step.
bool MacWelcomeFrame::pressDefault() {
    const auto button = footer_.defaultButton();
    if (!button || !button->enabled) {
        return false;
    }
    press(int(button->action));
    return true;
}

// `footer_` still holds the previous footer while `modelChanged` and `stepChanged` are being
// handled; the new one can be read from `footerChanged` on.
void MacWelcomeFrame::modelMoved() {
    const MacWelcomeFooter next = MacWelcomeFooter::of(model());
    emit modelChanged();
    // `shownStep_` starts empty, so the first call signals a step whatever it is.
    if (shownStep_ != model().step) {
        shownStep_ = model().step;
        emit stepChanged();
    }
    if (next != footer_) {
        footer_ = next;
        emit footerChanged();
    }
}

void MacWelcomeFrame::setForward(bool forward) {
    if (forward_ != forward) {
        forward_ = forward;
        emit forwardChanged();
        // The enter and exit offsets depend on the direction, so their signal goes out too.
        emit transitionChanged();
    }
}
