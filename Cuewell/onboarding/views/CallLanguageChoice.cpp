#include "Cuewell/onboarding/views/CallLanguageChoice.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"

CallLanguageChoice::CallLanguageChoice(Prompter& prompter, QObject* parent) : QObject(parent), prompter_(prompter) {
    connect(&prompter_, &Prompter::mineChanged, this, &CallLanguageChoice::choiceChanged);
    connect(&prompter_, &Prompter::otherChanged, this, &CallLanguageChoice::choiceChanged);
}

QString CallLanguageChoice::cloudNeed() const {
    for (const QString& code : prompter_.pair()) {
        if (!code.isEmpty() && !PrompterLanguage::onDevice(code)) {
            return PrompterLanguage::onDeviceProblem(code);
        }
    }
    return {};
}
