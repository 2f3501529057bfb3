/*
 * Routes requests either to the sheet flag or to the path, which grows only through push. The path
 * is changed before its signals go out, so a slot already sees the new depth.
 */
#include "HelvaneUI/phone/PhoneNavigation.h"

PhoneNavigation::PhoneNavigation(QObject* parent) : QObject(parent) {}

void PhoneNavigation::setApprovalShown(bool shown) {
    // The guard stops a sheet that writes its own state back from setting off another round of
    // signals.
    if (approvalShown_ != shown) {
        approvalShown_ = shown;
        emit approvalShownChanged();
    }
}

void PhoneNavigation::go(const PhoneRoute& route) {
    if (std::holds_alternative<phoneroute::Approval>(route)) {
        setApprovalShown(true);
        return;
    }
    push(route);
}

PhoneGo PhoneNavigation::action() {
    // The action captures this, so it must not be called after the navigation object is destroyed.
    return [this](const PhoneRoute& route) { go(route); };
}

void PhoneNavigation::messagesCounted(qsizetype before, qsizetype after) {
    if (after <= before) {
        return;
    }
    if (!path_.isEmpty() && std::holds_alternative<phoneroute::Conversation>(path_.last())) {
        return;
    }
    push(phoneroute::Conversation{});
}

void PhoneNavigation::review() {
    setApprovalShown(false);
    push(phoneroute::Conversation{});
}

void PhoneNavigation::back() {
    if (path_.isEmpty()) {
        return;
    }
    path_.removeLast();
    emit pathChanged();
    emit popped();
}

QString PhoneNavigation::caseAt(int index) const {
    // An index of -1 or one equal to the depth gives an empty string.
    return index >= 0 && index < path_.size() ? phoneroute::caseName(path_.at(index)) : QString();
}

void PhoneNavigation::push(const PhoneRoute& route) {
    path_.append(route);
    emit pathChanged();
    // The first push onto an empty path reports 0.
    emit pushed(static_cast<int>(path_.size() - 1));
}
