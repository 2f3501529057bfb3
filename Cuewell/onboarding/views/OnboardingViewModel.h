#pragma once

#include "Cuewell/onboarding/OnboardingStep.h"
#include "Cuewell/settings/views/ConnectViewModel.h"
#include "Cuewell/settings/views/ElevenLabsKeyModel.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class CallLanguageChoice;
class LanguagesModel;
class Onboarding;
class PermissionRows;

// The setup window: one page of the setup at a time above a footer with the
// step dots, the counter and the buttons that move through the pages. It
// drives the setup model and nothing else; while it shows, a counter
// advances once a second so the permission rows read their states again.
// GUI thread only.
class OnboardingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The setup window is made by the application.")
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool forward READ forward NOTIFY stepChanged)
    Q_PROPERTY(bool centred READ centred NOTIFY stepChanged)
    Q_PROPERTY(QVariantList dots READ dots NOTIFY stepChanged)
    Q_PROPERTY(QString counter READ counter NOTIFY stepChanged)
    Q_PROPERTY(QString mainText READ mainText NOTIFY stepChanged)
    Q_PROPERTY(QString mainSymbol READ mainSymbol NOTIFY stepChanged)
    Q_PROPERTY(bool mainEnabled READ mainEnabled NOTIFY mainChanged)
    Q_PROPERTY(QString mainHelp READ mainHelp NOTIFY mainChanged)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY stepChanged)
    Q_PROPERTY(bool showsSkip READ showsSkip NOTIFY stepChanged)
    Q_PROPERTY(int tick READ tick NOTIFY tickChanged)
    Q_PROPERTY(QString backText READ backText CONSTANT)
    Q_PROPERTY(QString skipText READ skipText CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QVariantList facts READ facts CONSTANT)
    Q_PROPERTY(ConnectViewModel* connectView READ connectView CONSTANT)
    Q_PROPERTY(QVariantList rows READ rowList CONSTANT)
    Q_PROPERTY(CallLanguageChoice* languages READ languages CONSTANT)
    Q_MOC_INCLUDE("Cuewell/style/views/LanguagesModel.h")
    Q_PROPERTY(LanguagesModel* languagesSection READ languagesSection CONSTANT)
    Q_PROPERTY(ElevenLabsKeyModel* elevenLabs READ elevenLabs CONSTANT)
    Q_PROPERTY(QStringList left READ left NOTIFY readyChanged)
    Q_PROPERTY(QVariantList tips READ tips NOTIFY readyChanged)

public:
    static constexpr platform::Milliseconds tickEvery{1000};

    OnboardingViewModel(Onboarding& onboarding, const ConnectViewModel::SignIns& signIns, QObject* parent = nullptr);
    ~OnboardingViewModel() override;

    Onboarding& onboarding() const { return onboarding_; }
    int step() const { return currentStep().rawValue(); }
    bool forward() const { return forward_; }
    // The welcome and ready pages sit in the middle, the others at the top.
    bool centred() const;
    // One dot per page: {width, opacity}.
    QVariantList dots() const;
    QString counter() const;
    QString mainText() const;
    QString mainSymbol() const;
    // Disabled on the connect page while no AI is linked.
    bool mainEnabled() const;
    QString mainHelp() const;
    bool showsBack() const;
    // "Skip the introduction", on the ready page only.
    bool showsSkip() const;
    int tick() const;
    static QString backText();
    static QString skipText();
    // The pages' fixed texts by name.
    static QVariantMap texts();
    // The welcome page's four facts: {symbol, title, detail}.
    static QVariantList facts();
    ConnectViewModel* connectView() const { return connectView_; }
    PermissionRows* rows() const { return rows_; }
    QVariantList rowList() const;
    CallLanguageChoice* languages() const { return languages_; }
    // The languages section the page shows, as the You page shows it.
    LanguagesModel* languagesSection() const { return languagesSection_; }
    // The ElevenLabs key, asked for on the languages page when a chosen
    // language has no speech model here.
    ElevenLabsKeyModel* elevenLabs() const { return elevenLabs_; }
    // What is left for later and the tips, read on arriving at the ready
    // page.
    QStringList left() const { return left_; }
    QVariantList tips() const { return tips_; }
    // The ready page's tips for an open shortcut's title (none: off).
    static QVariantList tipsFor(const std::optional<QString>& openShortcut);

    // The footer's buttons.
    Q_INVOKABLE void main();
    Q_INVOKABLE void back();
    // Ends the setup without the introduction; the page stays.
    Q_INVOKABLE void skip();
    // The window came into view or went away: the counter runs only while
    // it shows.
    Q_INVOKABLE void setShown(bool shown);
    bool counting() const { return ticking_.isPending(); }

signals:
    void stepChanged();
    void mainChanged();
    void tickChanged();
    void readyChanged();

private:
    OnboardingStep currentStep() const;
    void readLinks();
    void arrive();

    Onboarding& onboarding_;
    ConnectViewModel* connectView_;
    PermissionRows* rows_;
    CallLanguageChoice* languages_;
    LanguagesModel* languagesSection_;
    ElevenLabsKeyModel* elevenLabs_;
    bool forward_ = true;
    bool linked_ = false;
    QStringList left_;
    QVariantList tips_;
    platform::ScheduledWork ticking_;
};
