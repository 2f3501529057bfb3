#pragma once

#include "HelvaneKit/connect/DetectedAdapter.h"
#include "HelvaneKit/connect/PermissionItem.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <optional>
#include <variant>

// The whole state of the welcome flow, a plain value the host owns. The
// view writes the step, the join and server fields, the default tool and
// the enabled set; the host writes the rest when its work is done.
struct MacWelcomeModel {
    // The five pages, in order.
    enum class Step {
        welcome = 0,
        account = 1,
        ai = 2,
        permissions = 3,
        ready = 4
    };
    static const std::array<Step, 5>& allSteps();
    // The step of that raw value; none for any other integer.
    static std::optional<Step> stepFromRaw(int raw);

    // The account of this computer: each case is equal to another of the
    // same case with equal texts.
    struct Account {
        // A sign-in, join or server check is under way.
        struct Working {
            QString message;
            bool operator==(const Working&) const = default;
        };
        struct Connected {
            QString name;
            QString detail;
            bool operator==(const Connected&) const = default;
        };
        // The account service cannot be used yet.
        struct Unavailable {
            QString message;
            bool operator==(const Unavailable&) const = default;
        };
        // The last sign-in or join failed.
        struct Failed {
            QString reason;
            bool operator==(const Failed&) const = default;
        };
        struct SignedOut {
            bool operator==(const SignedOut&) const = default;
        };
        // This computer only, without an account.
        struct Local {
            bool operator==(const Local&) const = default;
        };
        using Value = std::variant<Working, Connected, Unavailable, Failed, SignedOut, Local>;
    };

    // A team invitation; dates compare by their instant.
    struct Invite {
        struct Created {
            QString link;
            QDateTime expires;
            bool operator==(const Created&) const = default;
        };
        struct Failed {
            QString reason;
            bool operator==(const Failed&) const = default;
        };
        struct None {
            bool operator==(const None&) const = default;
        };
        struct Creating {
            bool operator==(const Creating&) const = default;
        };
        using Value = std::variant<Created, Failed, None, Creating>;
    };

    // Linking a phone; dates compare by their instant.
    struct PhoneLink {
        struct Offer {
            QString qr;
            QDateTime expires;
            bool operator==(const Offer&) const = default;
        };
        struct Paired {
            QString name;
            bool operator==(const Paired&) const = default;
        };
        struct Failed {
            QString reason;
            bool operator==(const Failed&) const = default;
        };
        struct None {
            bool operator==(const None&) const = default;
        };
        struct Loading {
            bool operator==(const Loading&) const = default;
        };
        using Value = std::variant<Offer, Paired, Failed, None, Loading>;
    };

    Step step = Step::welcome;
    Account::Value account = Account::SignedOut{};
    // The host offers a developer sign-in on the account step.
    bool devSignInAvailable = false;
    QString joinName;
    // The invitation link or access code the user typed.
    QString joinCode;
    // The server the host uses unless the user picks a self-hosted one.
    QString serverHost;
    bool useCustomServer = false;
    QString customServer;
    // The AI command-line tools the host detected, in the host's order.
    QList<DetectedAdapter> adapters;
    bool checkingAdapters = false;
    // The tool that answers by default.
    std::optional<ProviderKind> primary;
    QSet<ProviderKind> enabled;
    QList<PermissionItem> permissions;
    // Carried for the host; no page reads them.
    QString teamProject;
    Invite::Value invite = Invite::None{};
    PhoneLink::Value phone = PhoneLink::None{};
    // The key that opens the notch in the host, as the user reads it; empty
    // when none is bound.
    QString openShortcut = QStringLiteral("Ctrl+Alt+Space");

    bool connected() const;
    // The adapters that are installed, in their order.
    QList<DetectedAdapter> installedAdapters() const;
    // Whether the footer's forward button may be used on this step.
    bool canContinue() const;
};
