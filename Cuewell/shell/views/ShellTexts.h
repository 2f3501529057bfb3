#pragma once

#include <QString>

// The words the application shell shows, kept in one place.
namespace ShellTexts {

inline QString productName() {
    return QStringLiteral("Tavro");
}
inline QString quitTitle() {
    return QStringLiteral("Quit Tavro");
}
inline QString noTrayNotice() {
    return QStringLiteral("Tavro: this desktop shows no tray, so Tavro's menu is not visible. "
                          "Press Ctrl+C here to quit.");
}

}  // namespace ShellTexts
