#pragma once

#include <QString>

// One authorised outside account a project may use: its brand mark, name,
// owner and scope, and its state as a short text with whether it works.
struct PhoneConnection {
    QString id;
    QString brand;
    QString name;
    QString detail;
    QString status;
    bool healthy = false;

    bool operator==(const PhoneConnection&) const = default;
};

// One versioned set of instructions a project may draw on.
struct PhoneSkill {
    QString id;
    QString name;
    QString detail;
    QString symbol;

    bool operator==(const PhoneSkill&) const = default;
};

// Both hash every field in declaration order.
size_t qHash(const PhoneConnection& connection, size_t seed = 0);
size_t qHash(const PhoneSkill& skill, size_t seed = 0);
