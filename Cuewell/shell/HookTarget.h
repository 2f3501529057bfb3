#pragma once

class TalkShowStandIn;
class WorksStandIn;

// What the prompter's host hooks need of the running application. The
// application registers itself once launched; until then (and in the
// console modes, which have no application) the hooks give empty answers.
class HookTarget {
public:
    virtual ~HookTarget() = default;

    virtual TalkShowStandIn& show() = 0;
    virtual WorksStandIn& works() = 0;
    // Opens the settings window on its You page.
    virtual void openYou() = 0;

    // The running application's target, or none.
    static HookTarget* shared();
    static void setShared(HookTarget* target);
};
