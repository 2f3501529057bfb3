#pragma once

#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneKit/connect/DetectedAdapter.h"
#include "HelvaneKit/connect/OnboardingState.h"
#include "HelvaneKit/connect/PermissionItem.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <variant>

// Everything the platform onboarding shows, a plain value the host hands
// to the view whole each time something changed.
struct OnboardingModel {
    // The sign-in started from the first page; equal by case and message.
    struct SignInStatus {
        struct Idle {
            bool operator==(const Idle&) const = default;
        };
        // Handed to the browser; waiting for it.
        struct InProgress {
            bool operator==(const InProgress&) const = default;
        };
        struct Cancelled {
            bool operator==(const Cancelled&) const = default;
        };
        struct Failed {
            QString message;
            bool operator==(const Failed&) const = default;
        };
        struct Unavailable {
            QString message;
            bool operator==(const Unavailable&) const = default;
        };
        using Value = std::variant<Idle, InProgress, Cancelled, Failed, Unavailable>;
    };

    // Pairing a phone; equal by case and every field, the expiry by its
    // instant.
    struct Pairing {
        struct Unavailable {
            QString message;
            bool operator==(const Unavailable&) const = default;
        };
        // An open offer: the text the QR code carries, the short code shown
        // beside it and when the offer lapses.
        struct Ready {
            QString challenge;
            QString code;
            QDateTime expires;
            bool operator==(const Ready&) const = default;
        };
        // A phone answered; the user compares the phrase on both devices.
        struct AwaitingConfirmation {
            QString deviceName;
            QString phrase;
            bool operator==(const AwaitingConfirmation&) const = default;
        };
        struct Paired {
            QString deviceName;
            bool operator==(const Paired&) const = default;
        };
        struct Failed {
            QString message;
            bool operator==(const Failed&) const = default;
        };
        using Value = std::variant<Unavailable, Ready, AwaitingConfirmation, Paired, Failed>;
    };

    OnboardingState state;
    SignInStatus::Value signInStatus = SignInStatus::Idle{};
    QList<DetectedAdapter> adapters;
    // The host is still looking for tools.
    bool adaptersLoading = false;
    QList<PermissionItem> permissions;
    Pairing::Value pairing = Pairing::Unavailable{QStringLiteral("Connect pairing is available after sign-in.")};
    DataProvenance provenance = DataProvenance::fixture();

    bool operator==(const OnboardingModel&) const = default;
};
