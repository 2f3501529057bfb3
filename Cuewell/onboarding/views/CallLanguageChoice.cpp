/*
 * Joins the prompter's two language signals into one and works out the answer anew at each read,
 * so no copy can fall out of step with the prompter.
 */
#include "Cuewell/onboarding/views/CallLanguageChoice.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"

CallLanguageChoice::CallLanguageChoice(Prompter& prompter, QObject* parent) : QObject(parent), prompter_(prompter) {
    connect(&prompter_, &Prompter::mineChanged, this, &CallLanguageChoice::choiceChanged);
    connect(&prompter_, &Prompter::otherChanged, this, &CallLanguageChoice::choiceChanged);
}

bool CallLanguageChoice::needsCloud() const {
    for (const QString& code : prompter_.pair()) {
        // An empty code is passed over; one filled code without an on-device model settles the
        // answer.
        if (!code.isEmpty() && !PrompterLanguage::onDevice(code)) {
            return true;
        }
    }
    return false;
}
