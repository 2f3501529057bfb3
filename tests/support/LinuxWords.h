#pragma once

#include <QString>

namespace testsupport {

// The first word of a text a user reads that is untrue on a Linux desktop:
// the camera notch, the menu bar and the Dock, the Command and Option keys,
// the user's computer called a Mac, macOS's own places (System Settings,
// Finder, the Keychain), or a promise to stay out of a shared screen. Empty
// when the text reads true.
QString untrueOnLinux(const QString& text);

}  // namespace testsupport
