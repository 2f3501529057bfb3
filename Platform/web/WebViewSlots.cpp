/*
 * Shares out a limited number of live places per window in the order they are asked for. A holder
 * enters the live or the waiting list through ask(), and both giveBack() and its destruction end
 * in forget(). A place freed there goes to the longest waiting holder, which learns of it through
 * granted.
 */
#include "Platform/web/WebViewSlots.h"

#include <QWindow>

namespace platform {

WebViewSlots::WebViewSlots(QWindow* window) : QObject(window) {
    setObjectName(QStringLiteral("platform-web-view-viewSlots"));
}

WebViewSlots& WebViewSlots::of(QWindow* window) {
    if (auto* viewSlots = window->findChild<WebViewSlots*>(QStringLiteral("platform-web-view-viewSlots"),
                                                           Qt::FindDirectChildrenOnly)) {
        return *viewSlots;
    }
    return *new WebViewSlots(window);
}

bool WebViewSlots::ask(QObject* holder) {
    if (live_.contains(holder)) {
        return true;
    }
    if (waiting_.contains(holder)) {
        return false;
    }
    // Made for waiting holders too, since the lists keep bare pointers and a destroyed holder must
    // leave either one.
    connect(holder, &QObject::destroyed, this, &WebViewSlots::forget, Qt::UniqueConnection);
    if (live_.size() < most) {
        live_.append(holder);
        return true;
    }
    waiting_.append(holder);
    return false;
}

void WebViewSlots::giveBack(QObject* holder) {
    disconnect(holder, &QObject::destroyed, this, &WebViewSlots::forget);
    forget(holder);
}

void WebViewSlots::forget(QObject* holder) {
    waiting_.removeAll(holder);
    if (live_.removeAll(holder) > 0) {
        grantWaiting();
    }
}

void WebViewSlots::grantWaiting() {
    while (live_.size() < most && !waiting_.isEmpty()) {
        QObject* next = waiting_.takeFirst();
        // Listed as live before the signal, so a slot that calls back into this object finds the
        // lists up to date.
        live_.append(next);
        emit granted(next);
    }
}

bool WebViewSlots::holds(const QObject* holder) const {
    return live_.contains(const_cast<QObject*>(holder));
}

int WebViewSlots::live() const {
    return int(live_.size());
}

int WebViewSlots::waiting() const {
    return int(waiting_.size());
}

}  // namespace platform
