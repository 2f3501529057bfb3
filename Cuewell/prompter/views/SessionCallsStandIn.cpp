#include "Cuewell/prompter/views/SessionCallsStandIn.h"

namespace sessioncallsstandin {

void ask(Prompter&, const QString&) {}
void explain(Prompter&) {}
void closeExplanation(Prompter&) {}

}  // namespace sessioncallsstandin
