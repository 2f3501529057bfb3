#pragma once

#include <QString>

#include <optional>

// A sign-in to a service by a one-time code entered on the service's page.
struct SignInPrompt {
    // How far the sign-in has come. Each case carries one text: the code for
    // `code`, a status line for the others.
    struct Phase {
        enum class Case {
            preparing,
            code,
            waiting,
            done,
            failed
        };
        Case kind = Case::preparing;
        QString text;

        bool operator==(const Phase&) const = default;
    };

    QString id;
    // As the user knows it.
    QString service;
    Phase phase;
    // The label of the card's button; no button when none.
    std::optional<QString> action;

    bool operator==(const SignInPrompt&) const = default;
};
