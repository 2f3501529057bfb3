#pragma once

#include "Cuewell/prompter/Prompter.h"

#include <QStringList>

namespace promptertests {

// The texts of the strip's rows, top first.
inline QStringList rowTexts(const Prompter& prompter) {
    QStringList texts;
    for (const Prompter::Line& line : prompter.lines()) {
        texts.append(line.text);
    }
    return texts;
}

}  // namespace promptertests
