#pragma once

#include "Cuewell/prompter/Prompter.h"

#include <QList>
#include <QString>
#include <QUrl>

// The session operations the panel's view calls that the session does not
// carry yet: explanations and private questions. Each keeps its call in
// place and does nothing visible; the view calls the session's own operation
// once it exists.
namespace sessioncallsstandin {

void ask(Prompter& prompter, const QString& question);
void explain(Prompter& prompter);
void closeExplanation(Prompter& prompter);

}  // namespace sessioncallsstandin
