#pragma once

#include "HelvaneKit/results/ActionKindRef.h"
#include "HelvaneKit/results/ReceiptOp.h"
#include "HelvaneKit/results/ResultRef.h"
#include "HelvaneUI/results/ResultActions.h"

#include <QString>

// What the user did on a result screen, handed to its host: opened a
// result, changed its receipt (read or unread, pinned, archived, the
// notification dismissed; by the result's id), asked about it, or ran one
// of the typed actions its presentation offers. A host fills the ones it
// supports; the others do nothing, and the controls that would call them
// are left out.
struct ResultActionsHandler {
    ResultCallback<ResultRef> open;
    ResultCallback<QString, ReceiptOp> receipt;
    ResultCallback<ResultRef> askAbout;
    ResultCallback<ActionKindRef, ResultRef> typed;
};
