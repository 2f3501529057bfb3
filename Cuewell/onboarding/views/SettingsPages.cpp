#include "Cuewell/onboarding/views/SettingsPages.h"

#include "Cuewell/onboarding/views/MeViewModel.h"
#include "Cuewell/onboarding/views/PermissionRows.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/views/SettingsModel.h"
#include "Cuewell/settings/views/SettingsWindow.h"

using namespace Qt::StringLiterals;

SettingsPages::SettingsPages(SettingsModel& settings, Prompter& prompter, platform::Defaults& defaults,
                             Permissions::Look look, QObject* parent)
    : QObject(parent),
      settings_(settings),
      permissions_(
          defaults, [&prompter] { return prompter.pair(); }, std::move(look)),
      me_(new MeViewModel(prompter, defaults, this)),
      rows_(new PermissionRows(permissions_, this)) {
    permissions_.follow(prompter);
    connect(&settings_, &SettingsModel::tickChanged, this, &SettingsPages::tickRows);
    connect(&settings_, &SettingsModel::tabChanged, this, &SettingsPages::tickRows);
    tickRows();
}

SettingsPages::~SettingsPages() = default;

QVariantList SettingsPages::permissionRows() const {
    return rows_->list();
}

QVariantMap SettingsPages::properties(SettingsModel* settings, SettingsPages* pages) {
    QVariantMap properties = SettingsWindow::properties(settings);
    properties.insert(u"pages"_s, QVariant::fromValue(pages));
    return properties;
}

void SettingsPages::tickRows() {
    if (settings_.permissionsShown()) {
        rows_->setTick(settings_.tick());
    }
}
