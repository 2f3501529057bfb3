#pragma once

#include "Cuewell/ai/PrompterModel.h"

#include <QList>
#include <QString>

// Which models stand in for one that cannot answer, and what the user calls
// each model. Reads no session state.
class PrompterFallback {
public:
    // The other linked models, best substitute first: a model of the same
    // provider, then one of another provider, then the rest of the other
    // providers, then the rest of the same provider.
    static QList<PrompterModel> others(PrompterModel than);
    // The model's name in statuses: the host's title, else the built-in one.
    static QString title(PrompterModel model);
};
