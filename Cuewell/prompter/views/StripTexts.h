#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/prompter/views/PrompterViewState.h"

#include <QString>

#include <optional>

// The texts of the live strip and its rows: the waiting sentence, the help
// line of the control under the pointer, the status line, the notice of
// lines stepped back, the Next button, the language tag, the part counter,
// the model that answers and the engine that hears.
namespace striptexts {

// What shows while no line is on stage.
QString waiting(const PrompterViewState& state);
// One line of help for the control under the pointer; none for no key or
// a key without help.
std::optional<QString> hint(const PrompterViewState& state);
// The status line: script progress, what is heard now, the session's
// status, or the reminder of when the call can see the strip.
QString status(const PrompterViewState& state);
// The lines of a status line: a status can say two findings at once, one
// under the other; at most two.
int statusLines(const QString& status);
// Above a line stepped back to: "↑ 2 earlier · move the pointer away for now".
QString backNotice(int back);
// Above the read-along rows: "↑ 2 earlier".
QString backNote(int back);
// The label of the button that puts the waiting line on stage.
QString nextLabel(bool talkAnswer);
// The spoken language's code in capitals ("en-US" and "tr_TR" give EN, TR).
QString languageTag(const QString& spoken);
// The script controls' counter: "Part 2/7".
QString partCounter(int part, int count);
// The short name of the answering model at the end of the controls row.
QString modelShortName(PrompterModel model);
// The speech engine that hears in script mode.
QString engineName(bool scribe);
// The private question field's placeholder.
QString askPlaceholder();
// The header of a reply line: "You asked: " and the question.
QString askedHeader(const std::optional<QString>& question);

}  // namespace striptexts
