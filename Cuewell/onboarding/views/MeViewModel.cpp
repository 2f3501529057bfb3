/*
 * Holds three texts about the user, loaded from the defaults when constructed. A setter that sees
 * a new value saves it at once, hands the prompter all three joined into one text, then signals
 * the view. Construction itself tells the prompter nothing; that waits for a change or for
 * `leave()`.
 */
#include "Cuewell/onboarding/views/MeViewModel.h"

#include "Cuewell/onboarding/views/SetupTexts.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/places/UserAccount.h"

#include <utility>

namespace {

// Texts already saved are found only under these exact keys.
const QString nameKey = QStringLiteral("cuewell.me.name");
const QString workKey = QStringLiteral("cuewell.me.work");
const QString moreKey = QStringLiteral("cuewell.me.more");

}  // namespace

MeViewModel::MeViewModel(Prompter& prompter, platform::Defaults& defaults, QObject* parent)
    : QObject(parent),
      prompter_(prompter),
      defaults_(defaults),
      name_(defaults.string(nameKey)),
      work_(defaults.string(workKey)),
      more_(defaults.string(moreKey)) {}

QString MeViewModel::text(const QString& name, const QString& work, const QString& more) {
    const std::pair<QString, QString> pairs[] = {
        {QStringLiteral("Name: "), name},
        {QStringLiteral("What they do: "), work},
        {QString(), more},
    };
    QStringList lines;
    for (const auto& [prefix, value] : pairs) {
        const QString trimmed = value.trimmed();
        // Blank parts drop out with their prefix: " Sam ", "" and "Likes tea" give "Name: Sam" and
        // "Likes tea" on two lines, and three blanks give an empty text.
        if (!trimmed.isEmpty()) {
            lines.append(prefix + trimmed);
        }
    }
    return lines.join(u'\n');
}

void MeViewModel::setName(const QString& value) {
    // Compares untrimmed text, so an added space counts as a change and is saved, though the
    // prompter gets it trimmed.
    if (value != name_) {
        store(name_, value, nameKey);
        emit nameChanged();
    }
}

void MeViewModel::setWork(const QString& value) {
    if (value != work_) {
        store(work_, value, workKey);
        emit workChanged();
    }
}

void MeViewModel::setMore(const QString& value) {
    if (value != more_) {
        store(more_, value, moreKey);
        emit moreChanged();
    }
}

void MeViewModel::store(QString& field, const QString& value, const QString& key) {
    // Must come before `tell()`, which reads the fields and would otherwise send the old text.
    field = value;
    defaults_.set(key, value);
    tell();
}

void MeViewModel::tell() {
    prompter_.setWhoIAm(text(name_, work_, more_));
}

void MeViewModel::appear() {
    appear(platform::UserAccount::fullName());
}

void MeViewModel::appear(const QString& accountName) {
    // The account name fills in only while all three are empty, so a name cleared beside a filled
    // field stays cleared. An empty account name changes nothing.
    if (name_.isEmpty() && work_.isEmpty() && more_.isEmpty()) {
        setName(accountName);
    }
}

void MeViewModel::leave() {
    // Sends the text even when nothing was edited, a case in which the setters stay silent.
    tell();
}

QString MeViewModel::nameTitle() {
    return setuptexts::nameTitle();
}
QString MeViewModel::nameHint() {
    return setuptexts::nameHint();
}
QString MeViewModel::workTitle() {
    return setuptexts::workTitle();
}
QString MeViewModel::workHint() {
    return setuptexts::workHint();
}
QString MeViewModel::moreTitle() {
    return setuptexts::moreTitle();
}
QString MeViewModel::moreHint() {
    return setuptexts::moreHint();
}
QString MeViewModel::kept() {
    return setuptexts::keptHere();
}
