#include "Cuewell/onboarding/views/CallLanguageChoice.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/onboarding/views/SetupTexts.h"
#include "Cuewell/prompter/Prompter.h"

#include <QVariantMap>

namespace {

QVariantMap row(const QString& code, const QString& label, bool chosen) {
    return {{QStringLiteral("code"), code}, {QStringLiteral("label"), label}, {QStringLiteral("chosen"), chosen}};
}

}  // namespace

CallLanguageChoice::CallLanguageChoice(Prompter& prompter, QObject* parent) : QObject(parent), prompter_(prompter) {
    connect(&prompter_, &Prompter::mineChanged, this, &CallLanguageChoice::choiceChanged);
    connect(&prompter_, &Prompter::otherChanged, this, &CallLanguageChoice::choiceChanged);
}

QString CallLanguageChoice::mineTitle() {
    return setuptexts::myLanguage();
}

QString CallLanguageChoice::otherTitle() {
    return setuptexts::otherLanguage();
}

QVariantList CallLanguageChoice::mineRows() const {
    QVariantList rows;
    for (const QString& code : PrompterLanguage::all()) {
        rows.append(row(code, PrompterLanguage::regionalName(code), code == prompter_.mine()));
    }
    return rows;
}

QVariantList CallLanguageChoice::otherRows() const {
    QVariantList rows{row(QString(), setuptexts::noOtherLanguage(), !prompter_.other())};
    for (const QString& code : PrompterLanguage::all()) {
        rows.append(row(code, PrompterLanguage::regionalName(code), code == prompter_.other()));
    }
    return rows;
}

int CallLanguageChoice::mineIndex() const {
    return int(PrompterLanguage::all().indexOf(prompter_.mine()));
}

int CallLanguageChoice::otherIndex() const {
    return prompter_.other() ? int(PrompterLanguage::all().indexOf(*prompter_.other())) + 1 : 0;
}

QString CallLanguageChoice::cloudNeed() const {
    QStringList chosen{prompter_.mine()};
    if (prompter_.other()) {
        chosen.append(*prompter_.other());
    }
    for (const QString& code : chosen) {
        if (!code.isEmpty() && !PrompterLanguage::onDevice(code)) {
            return PrompterLanguage::onDeviceProblem(code);
        }
    }
    return {};
}

void CallLanguageChoice::pickMine(int index) {
    const QStringList& all = PrompterLanguage::all();
    if (index < 0 || index >= all.size()) {
        return;
    }
    prompter_.setLanguages(all[index], prompter_.other());
}

void CallLanguageChoice::pickOther(int index) {
    const QStringList& all = PrompterLanguage::all();
    if (index < 0 || index > all.size()) {
        return;
    }
    prompter_.setLanguages(prompter_.mine(), index == 0 ? std::nullopt : std::optional<QString>(all[index - 1]));
}
