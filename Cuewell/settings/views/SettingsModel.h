#pragma once

#include "Cuewell/settings/views/CompareCardModel.h"
#include "Cuewell/settings/views/ConnectViewModel.h"
#include "Cuewell/settings/views/ElevenLabsKeyModel.h"
#include "Cuewell/settings/views/SettingsTab.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ConnectModel;
class Prompter;

// The settings window: a sidebar of tabs and the selected tab's page. It
// keeps only the selected tab and a counter that grows once a second while
// the window shows (the permission rows read their state again on it);
// every setting lives in the models its pages edit. The AI page shows the
// connect view, the model comparison while Claude or OpenAI is linked by
// its app, and the note on paying by key while any provider is linked by
// key; the You page shows the user's profile, the Permissions page the
// permission rows, the General page the prompter's placement, login,
// hover and shortcut settings and the Privacy page its facts, log and
// removal (all given to the view with the window). GUI thread only.
class SettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings window is made by the application.")
    Q_PROPERTY(int tab READ tabIndex NOTIFY tabChanged)
    Q_PROPERTY(QString title READ title NOTIFY tabChanged)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabChanged)
    Q_PROPERTY(bool aiShown READ aiShown NOTIFY tabChanged)
    Q_PROPERTY(bool youShown READ youShown NOTIFY tabChanged)
    Q_PROPERTY(bool permissionsShown READ permissionsShown NOTIFY tabChanged)
    Q_PROPERTY(bool generalShown READ generalShown NOTIFY tabChanged)
    Q_PROPERTY(bool privacyShown READ privacyShown NOTIFY tabChanged)
    Q_PROPERTY(int tick READ tick NOTIFY tickChanged)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString brand READ brand CONSTANT)
    Q_PROPERTY(QString aiIntro READ aiIntro CONSTANT)
    Q_PROPERTY(QString keyNote READ keyNote CONSTANT)
    Q_PROPERTY(QString youTitle READ youTitle CONSTANT)
    Q_PROPERTY(QString youDetail READ youDetail CONSTANT)
    Q_PROPERTY(bool showsCompare READ showsCompare NOTIFY linksChanged)
    Q_PROPERTY(bool showsKeyNote READ showsKeyNote NOTIFY linksChanged)
    Q_PROPERTY(ConnectViewModel* connectView READ connectView CONSTANT)
    Q_PROPERTY(CompareCardModel* compare READ compare CONSTANT)
    Q_PROPERTY(ElevenLabsKeyModel* elevenLabs READ elevenLabs CONSTANT)

public:
    static constexpr double defaultHeight = 560;
    static constexpr platform::Milliseconds tickEvery{1000};

    SettingsModel(SettingsTab tab, ConnectModel& connect, Prompter& prompter, const ConnectViewModel::SignIns& signIns,
                  double height = defaultHeight, QObject* parent = nullptr);
    ~SettingsModel() override;

    SettingsTab selected() const { return tab_; }
    // The tabs the sidebar offers, in its order: those whose pages are
    // built. A window asked for another tab opens on AI.
    static const QList<SettingsTab>& offeredTabs();
    static bool offered(SettingsTab tab);
    int tabIndex() const;
    QString title() const { return tab_.rawValue(); }
    QVariantList tabs() const;
    bool aiShown() const { return tab_ == SettingsTab::ai; }
    bool youShown() const { return tab_ == SettingsTab::you; }
    bool permissionsShown() const { return tab_ == SettingsTab::permissions; }
    bool generalShown() const { return tab_ == SettingsTab::general; }
    bool privacyShown() const { return tab_ == SettingsTab::privacy; }
    int tick() const { return tick_; }
    double height() const { return height_; }
    QString version() const;
    static QString brand();
    static QString aiIntro();
    static QString keyNote();
    static QString youTitle();
    static QString youDetail();
    bool showsCompare() const { return showsCompare_; }
    bool showsKeyNote() const { return showsKeyNote_; }
    ConnectViewModel* connectView() const { return connectView_; }
    CompareCardModel* compare() const { return compare_; }
    ElevenLabsKeyModel* elevenLabs() const { return elevenLabs_; }

    // The version shown at the foot of the sidebar: the build's, "dev" when
    // it has none.
    static QString versionOf(const QString& buildVersion);

    Q_INVOKABLE void select(int index);
    // The window came into view or went away: the one-second counter runs
    // only while it shows, from 0 each time.
    Q_INVOKABLE void setShown(bool shown);
    bool counting() const { return ticking_.isPending(); }

signals:
    void tabChanged();
    void tickChanged();
    void linksChanged();

private:
    void readLinks();

    SettingsTab tab_;
    ConnectModel& connect_;
    double height_;
    int tick_ = 0;
    bool showsCompare_ = false;
    bool showsKeyNote_ = false;
    ConnectViewModel* connectView_;
    CompareCardModel* compare_;
    ElevenLabsKeyModel* elevenLabs_;
    platform::ScheduledWork ticking_;
};
