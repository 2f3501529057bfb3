/*
 * Copies text to the clipboard and signals only the first copy.
 */
#include "ClipboardCopy.h"

#include "Platform/app/Pasteboard.h"

void ClipboardCopy::copy(const QString& text) {
    platform::Pasteboard::setText(text);
    if (!copied_) {
        copied_ = true;
        emit copiedChanged();
    }
}
