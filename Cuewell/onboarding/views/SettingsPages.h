#pragma once

#include "Cuewell/onboarding/Permissions.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class LanguagesModel;
class MeViewModel;
class PermissionRows;
class Prompter;
class SettingsModel;
class TalkModel;
class TalkViewModel;
namespace platform {
class Defaults;
}

// The settings window's pages that show the setup's own views: the You
// page's profile, how the user talks and their languages, and the
// Permissions page's three rows, over permissions of the window's own (the
// speaking-style sample asks them for the microphone). While the Permissions page shows, the rows follow
// the window's one-second counter, each move taking a new look at the
// system; on the other pages nothing is looked at. GUI thread only.
class SettingsPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings window's pages are made with the window.")
    Q_PROPERTY(MeViewModel* me READ me CONSTANT)
    Q_MOC_INCLUDE("Cuewell/style/views/LanguagesModel.h")
    Q_MOC_INCLUDE("Cuewell/style/views/TalkViewModel.h")
    Q_PROPERTY(TalkViewModel* talk READ talk CONSTANT)
    Q_PROPERTY(LanguagesModel* languages READ languages CONSTANT)
    Q_PROPERTY(QVariantList permissionRows READ permissionRows CONSTANT)

public:
    SettingsPages(SettingsModel& settings, Prompter& prompter, TalkModel& talk, platform::Defaults& defaults,
                  Permissions::Look look = Permissions::systemLook(), QObject* parent = nullptr);
    ~SettingsPages() override;

    MeViewModel* me() const { return me_; }
    TalkViewModel* talk() const { return talk_; }
    LanguagesModel* languages() const { return languages_; }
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
    // The model outlives its window; what the window lent it goes back.
    QPointer<TalkModel> talkModel_;
    TalkViewModel* talk_;
    LanguagesModel* languages_;
    PermissionRows* rows_;
};
