/*
 * Builds the models behind the settings pages over one permissions object and ties them to the
 * settings window and the talk model. Ticks and tab changes both run tickRows(), which reaches the
 * rows only while the permissions are shown. The talk model borrows a microphone check that uses
 * the same permissions as the rows.
 */
#include "Cuewell/onboarding/views/SettingsPages.h"

#include "Cuewell/onboarding/views/MeViewModel.h"
#include "Cuewell/onboarding/views/PermissionRows.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/views/SettingsModel.h"
#include "Cuewell/settings/views/SettingsWindow.h"
#include "Cuewell/style/TalkModel.h"
#include "Cuewell/style/views/LanguagesModel.h"
#include "Cuewell/style/views/TalkViewModel.h"

using namespace Qt::StringLiterals;

SettingsPages::SettingsPages(SettingsModel& settings, Prompter& prompter, TalkModel& talk, platform::Defaults& defaults,
                             Permissions::Look look, QObject* parent)
    : QObject(parent),
      settings_(settings),
      permissions_(
          defaults, [&prompter] { return prompter.pair(); }, std::move(look)),
      me_(new MeViewModel(prompter, defaults, this)),
      talkModel_(&talk),
      talk_(new TalkViewModel(talk, this)),
      languages_(new LanguagesModel(prompter, this)),
      rows_(new PermissionRows(permissions_, this)) {
    permissions_.follow(prompter);
    const QPointer<SettingsPages> pages(this);
    talk.microphoneAllowed = [pages]() -> QCoro::Task<bool> {
        if (!pages) {
            co_return true;
        }
        // Only a permission not yet asked for is requested; one already denied is answered with
        // no, without asking again.
        if (pages->permissions_.state(Permission::microphone) == Permission::State::notAsked) {
            co_await pages->permissions_.request(Permission::microphone);
            if (!pages) {
                co_return false;
            }
        }
        co_return pages->permissions_.state(Permission::microphone) == Permission::State::allowed;
    };
    connect(&settings_, &SettingsModel::tickChanged, this, &SettingsPages::tickRows);
    // Opening the page moves the rows at once instead of at the next tick.
    connect(&settings_, &SettingsModel::tabChanged, this, &SettingsPages::tickRows);
    tickRows();
}

SettingsPages::~SettingsPages() {
    // The pointer reads null if the talk model went first, and then there is nothing to take back.
    if (talkModel_) {
        talkModel_->microphoneAllowed = nullptr;
    }
}

QVariantList SettingsPages::permissionRows() const {
    return rows_->list();
}

QVariantMap SettingsPages::properties(SettingsModel* settings, SettingsPages* pages) {
    QVariantMap properties = SettingsWindow::properties(settings);
    properties.insert(u"pages"_s, QVariant::fromValue(pages));
    return properties;
}

void SettingsPages::tickRows() {
    // Ticks missed on other pages are not made up: rows last moved at 12 go straight to 40, with
    // one reading.
    if (settings_.permissionsShown()) {
        rows_->setTick(settings_.tick());
    }
}
