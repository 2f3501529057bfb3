/*
 * Searches a text with one case-insensitive pattern and returns the first match as the text spells
 * it.
 */
#include "support/LinuxWords.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace testsupport {

QString untrueOnLinux(const QString& text) {
    // Only words closed by \b must stand whole: "docker" passes, while "notches" gives "notch".
    static const QRegularExpression untrue(
        uR"(\bnotch|menu ?bar|\bdock\b|⌘|⌥|\bcmd\b|\bmac\b|\bmacos\b|)"
        uR"(system settings|system preferences|\bfinder\b|keychain|)"
        uR"(hidden from|invisible to|(call|screen share|recording)s? (can(not|'t)|won't|never) see)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return untrue.match(text).captured();
}

}  // namespace testsupport
