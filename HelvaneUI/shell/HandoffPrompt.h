#pragma once

#include <QString>

#include <optional>

// A step in a web page or application that an agent hands to the user.
struct HandoffPrompt {
    QString id;
    // A short lower-case word; the cards tell apart "code", "bank_approval",
    // "captcha", "payment", "consent" and "login".
    QString kind;
    // Where the step waits.
    QString site;
    // What the user is to do.
    QString instruction;
    std::optional<QString> url;
    // The application that holds the page.
    std::optional<QString> app;
    // The title of the browser tab that holds the page.
    std::optional<QString> tabTitle;
    // A request of the operating system the step also involves.
    std::optional<QString> systemAsk;
    // A problem met on the way.
    std::optional<QString> problem;

    bool operator==(const HandoffPrompt&) const = default;
};
