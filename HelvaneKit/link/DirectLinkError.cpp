#include "HelvaneKit/link/DirectLinkError.h"

QString DirectLinkError::errorDescription() const {
    switch (which) {
    case Case::wrongKind:
        return QStringLiteral("Expected ") + first + QStringLiteral(", got ") + second + u'.';
    case Case::wrongPlatform:
        return first;
    case Case::noSuchDevice:
        return QStringLiteral("That device isn't a trusted device of this account.");
    case Case::noMac:
        return QStringLiteral("No computer is paired with this account yet.");
    case Case::tooLarge:
        return QStringLiteral("The message is too large to send.");
    }
    return {};
}
