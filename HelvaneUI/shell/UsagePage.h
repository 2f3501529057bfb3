#pragma once

#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneUI/shell/AIAllowance.h"
#include "HelvaneUI/shell/ShellHost.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The Usage page: one allowance card for Claude and one for Codex, in that
// order, each with what its provider last reported and whether it is at its
// limit, as the host's record holds them under the providers' raw values.
// Entries under any other key show nothing. GUI thread only.
class UsagePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellHost* host READ host WRITE setHost NOTIFY hostChanged)
    // {provider, allowance, limitedUntil} per card, as `AllowanceCard` takes
    // them: `allowance` null or {plan, windows, reportedAt}; `limitedUntil`
    // left out when the host names no limit, null for a limit without an
    // end, else the date.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(QFont headingFont READ headingFont CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)

public:
    // A limit the host may name, with or without an end, or none at all.
    using Limit = std::optional<std::optional<QDateTime>>;

    struct Card {
        ProviderKind provider;
        std::optional<AIAllowance> allowance;
        Limit limitedUntil;
        bool operator==(const Card&) const = default;
    };

    // The providers shown, in order.
    static const QList<ProviderKind>& providers();
    static QList<Card> cardsOf(const ShellActions& actions);
    // The card's values for `AllowanceCard`.
    static QVariantMap cardValues(const Card& card);

    explicit UsagePage(QObject* parent = nullptr);

    ShellHost* host() const { return host_; }
    void setHost(ShellHost* host);
    QVariantList cards() const { return cards_; }

    static QString heading();
    static QString note();
    static QFont headingFont();
    static QFont noteFont();
    static double spacing() { return 10; }

signals:
    void hostChanged();
    void cardsChanged();

private:
    void refresh();

    QPointer<ShellHost> host_;
    QMetaObject::Connection hostConnection_;
    QVariantList cards_;
};
