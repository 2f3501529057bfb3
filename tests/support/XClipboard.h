#pragma once

#include <QString>

namespace testsupport {

// What another X client (xclip) reads from the clipboard; the test's
// program serves it from its event loop meanwhile. Fails the running test
// when xclip does not end or reads nothing.
QString clipboardOfAnotherClient();
// Reads the clipboard as another client until it holds the text (a copy
// made before may still be there, or none yet); gives the text, or what
// was read or went wrong last.
QString clipboardOfAnotherClientOnceItHolds(const QString& text);
// Puts the text on the clipboard from another X client (xclip), which
// serves it until a program takes the clipboard. Fails the running test
// when xclip does not start.
void putOnClipboardFromAnotherClient(const QString& text);

}  // namespace testsupport
