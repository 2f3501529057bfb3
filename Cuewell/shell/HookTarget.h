#pragma once

#include "Cuewell/ai/PrompterHost.h"

class TalkShow;

// What the prompter's host hooks need of the running application. The
// application registers itself once launched; until then (and in the
// console modes, which have no application) the hooks give empty answers.
class HookTarget {
public:
    virtual ~HookTarget() = default;

    virtual TalkShow& show() = 0;
    // The row of work chips for the prompter's setup card; asking for it
    // makes the works store, which hands the current work to the prompter.
    virtual PrompterHost::View workRow() = 0;
    // The talk's deck card, its chip and the slide applications' advice.
    virtual PrompterHost::View deckCard() = 0;
    virtual PrompterHost::View deckChip() = 0;
    virtual PrompterHost::View deckSources() = 0;
    // Opens the settings window on its You page.
    virtual void openYou() = 0;
    // The title of the explain shortcut when it is on ("Ctrl+Alt+E").
    virtual std::optional<QString> explainKeys() const = 0;

    // The running application's target, or none.
    static HookTarget* shared();
    static void setShared(HookTarget* target);
};
