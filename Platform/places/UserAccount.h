#pragma once

#include <QString>

namespace platform {

// The account the program runs as.
class UserAccount {
public:
    // The user's full name from the password database (the first field of
    // its comment); empty when it holds none.
    static QString fullName();
};

}  // namespace platform
