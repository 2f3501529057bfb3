#pragma once

#include "Cuewell/onboarding/Permissions.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class MeViewModel;
class PermissionRows;
class Prompter;
class SettingsModel;
namespace platform {
class Defaults;
}

// The settings window's pages that show the setup's own views: the You
// page's profile and the Permissions page's three rows, over permissions
// of the window's own. While the Permissions page shows, the rows follow
// the window's one-second counter, each move taking a new look at the
// system; on the other pages nothing is looked at. GUI thread only.
class SettingsPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings window's pages are made with the window.")
    Q_PROPERTY(MeViewModel* me READ me CONSTANT)
    Q_PROPERTY(QVariantList permissionRows READ permissionRows CONSTANT)

public:
    SettingsPages(SettingsModel& settings, Prompter& prompter, platform::Defaults& defaults,
                  Permissions::Look look = Permissions::systemLook(), QObject* parent = nullptr);
    ~SettingsPages() override;

    MeViewModel* me() const { return me_; }
    Permissions& permissions() { return permissions_; }
    PermissionRows* rows() const { return rows_; }
    QVariantList permissionRows() const;

    // The settings view's initial properties: the window's model and these
    // pages.
    static QVariantMap properties(SettingsModel* settings, SettingsPages* pages);

private:
    void tickRows();

    SettingsModel& settings_;
    Permissions permissions_;
    MeViewModel* me_;
    PermissionRows* rows_;
};
