#pragma once

#include "Cuewell/prompter/Prompter.h"

#include <QList>
#include <QString>
#include <QUrl>

// The session operations the panel's view calls that the session does not
// carry yet: script parts, the read-along rows and answering the room
// during a talk. Each keeps its call in place and does nothing visible; the
// view calls the session's own operation once it exists.
namespace sessioncallsstandin {

void nextScriptPart(Prompter& prompter);
void answerTheRoom(Prompter& prompter);
void focusAdvance(Prompter& prompter);
QList<Prompter::FocusRow> focusRows(const Prompter& prompter);
bool canAnswerInTalk(const Prompter& prompter);

}  // namespace sessioncallsstandin
