#pragma once

#include "HelvaneUI/foundation/ShellLayout.h"

#include <QJsonObject>
#include <QStringList>

// Changes a shell layout from a loosely typed request (a decoded JSON object
// with snake_case keys) and says in plain words what it did: each line
// begins "✓ " for something applied and "✗ " for something refused. Keys
// are applied in the order of their code points, each on the layout the
// keys before it left; a refused key leaves its field alone and stops none
// after it. Only the dock, Home, the calendar date, dictation, reading
// aloud, presenting and four switches are open to requests.
class LayoutCustomizer {
public:
    LayoutCustomizer() = delete;

    struct Result {
        ShellLayout layout;
        QStringList lines;
    };

    // The fixed Home pins, in order.
    static const QStringList& pinKinds();
    // The parts of a calendar date, in the order they are shown.
    static const QStringList& dateParts();

    static Result apply(const QJsonObject& request, const ShellLayout& layout);
};
