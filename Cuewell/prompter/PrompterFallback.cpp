/*
 * Works out which models to try in place of a given one, and what to call a model on screen. Both
 * answers come from the PrompterHost hooks when these are set and from built-in defaults
 * otherwise.
 */
#include "Cuewell/prompter/PrompterFallback.h"

#include "Cuewell/ai/PrompterHost.h"

namespace {

bool isClaude(PrompterModel model) {
    return model == PrompterModel::haiku || model == PrompterModel::sonnet || model == PrompterModel::opus;
}

bool sameProvider(PrompterModel a, PrompterModel b) {
    return a == b || (isClaude(a) && isClaude(b));
}

}  // namespace

QList<PrompterModel> PrompterFallback::others(PrompterModel than) {
    const QList<PrompterModel> linked =
        PrompterHost::choices ? PrompterHost::choices()
                              : QList<PrompterModel>{PrompterModel::sonnet, PrompterModel::opus, PrompterModel::haiku};
    QList<PrompterModel> foreign;
    QList<PrompterModel> candidates;
    for (PrompterModel model : linked) {
        if (model == than || candidates.contains(model)) {
            continue;
        }
        candidates.append(model);
        if (!sameProvider(model, than)) {
            foreign.append(model);
        }
    }
    QList<PrompterModel> kin;
    for (PrompterModel model : {PrompterModel::sonnet, PrompterModel::opus, PrompterModel::haiku}) {
        if (candidates.contains(model) && !foreign.contains(model)) {
            kin.append(model);
        }
    }
    QList<PrompterModel> order;
    // One sibling goes first, then the other providers, then the remaining siblings. Replacing
    // sonnet with opus, haiku and one foreign model linked gives opus, foreign, haiku. If no
    // sibling is left, the foreign models keep their linked order.
    if (!kin.isEmpty()) {
        order.append(kin.takeFirst());
    }
    order.append(foreign);
    order.append(kin);
    return order;
}

QString PrompterFallback::title(PrompterModel model) {
    if (PrompterHost::title) {
        // The hook may decline by returning an empty result, and the model's own title is used
        // then.
        if (const auto named = PrompterHost::title(model)) {
            return *named;
        }
    }
    return model.title();
}
