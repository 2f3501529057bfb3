/*
 * Turns the host's allowance and limit records into the list of card maps that QML reads.
 * Construction, a new host and the host's usageChanged signal lead to refresh(), which runs the
 * host's actions through cardsOf() and cardValues(). With no host the same path runs over default
 * ShellActions.
 */
#include "HelvaneUI/shell/UsagePage.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// An absent plan becomes null, but an absent date becomes an invalid QVariant, which QML sees as
// undefined. A strict test against null therefore works for the plan and not for the dates.
QVariant allowanceValues(const AIAllowance& allowance) {
    QVariantList windows;
    for (const AIAllowance::Window& window : allowance.windows) {
        windows.append(QVariantMap{{u"name"_s, window.name},
                                   {u"usedPercent"_s, window.usedPercent},
                                   {u"resetsAt"_s, window.resetsAt ? QVariant(*window.resetsAt) : QVariant()}});
    }
    return QVariantMap{{u"plan"_s, allowance.plan ? QVariant(*allowance.plan) : QVariant::fromValue(nullptr)},
                       {u"windows"_s, windows},
                       {u"reportedAt"_s, allowance.reportedAt ? QVariant(*allowance.reportedAt) : QVariant()}};
}

}  // namespace

const QList<ProviderKind>& UsagePage::providers() {
    static const QList<ProviderKind> shown{ProviderKind::claude, ProviderKind::codex};
    return shown;
}

QList<UsagePage::Card> UsagePage::cardsOf(const ShellActions& actions) {
    QList<Card> cards;
    for (const ProviderKind provider : providers()) {
        const QString key = provider.rawValue();
        Card card{provider, std::nullopt, std::nullopt};
        if (const auto allowance = actions.aiAllowance.constFind(key); allowance != actions.aiAllowance.cend()) {
            card.allowance = *allowance;
        }
        // A found entry sets the outer optional whatever it holds, so a limit without an end stays
        // distinct from no entry.
        if (const auto limit = actions.aiLimits.constFind(key); limit != actions.aiLimits.cend()) {
            card.limitedUntil = *limit;
        }
        cards.append(card);
    }
    return cards;
}

QVariantMap UsagePage::cardValues(const Card& card) {
    QVariantMap values{
        {u"provider"_s, card.provider.rawValue()},
        {u"allowance"_s, card.allowance ? allowanceValues(*card.allowance) : QVariant::fromValue(nullptr)}};
    // The outer test guards the first dereference and the inner test the second.
    if (card.limitedUntil) {
        values.insert(u"limitedUntil"_s,
                      *card.limitedUntil ? QVariant(**card.limitedUntil) : QVariant::fromValue(nullptr));
    }
    return values;
}

// Gives the page one card per shown provider before a host is set.
UsagePage::UsagePage(QObject* parent) : QObject(parent) {
    refresh();
}

void UsagePage::setHost(ShellHost* host) {
    if (host_ == host) {
        return;
    }
    // Without this the previous host's signal would go on calling refresh().
    disconnect(hostConnection_);
    host_ = host;
    if (host_) {
        hostConnection_ = connect(host_, &ShellHost::usageChanged, this, &UsagePage::refresh);
    }
    emit hostChanged();
    refresh();
}

void UsagePage::refresh() {
    QVariantList cards;
    for (const Card& card : cardsOf(host_ ? host_->actions() : ShellActions{})) {
        cards.append(cardValues(card));
    }
    // cards_ is replaced before the signal, so a handler that reads cards() gets the new list, and
    // an equal list causes no QML update.
    if (cards != cards_) {
        cards_ = cards;
        emit cardsChanged();
    }
}

QString UsagePage::heading() {
    return QCoreApplication::translate("UsagePage", "Plan allowance");
}

QString UsagePage::note() {
    return QCoreApplication::translate("UsagePage", "As your AIs report it · your agents plan with it");
}

QFont UsagePage::headingFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont UsagePage::noteFont() {
    return Fonts::font(10.5);
}
