#pragma once

#include "HelvaneKit/canvas/CanvasView.h"

#include <QString>

// The canvases listed under an answer on the Chat page, one chip per canvas
// that opens it below. Only the chip's text is worked out here; which chips
// are open is the view's own state.
class ChatVisuals {
public:
    // The chip's text, never empty: the canvas's title trimmed of space
    // separators and tabs (a line break stops the trim) when anything is
    // left, else "Visual · " and the first three distinct capitalised kind
    // names of the top-level blocks that are not text, bubble, group or
    // unsupported, else "Visual".
    static QString label(const CanvasView& view);
    // A kind name with each letter after a letter in lower case and every
    // other letter in title case, the rest unchanged: "now_playing" gives
    // "Now_Playing".
    static QString capitalised(const QString& name);
    // The text without the space separators and tabs at either end.
    static QString trimmedTitle(const QString& title);
};
