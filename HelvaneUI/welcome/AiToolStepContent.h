#pragma once

#include "HelvaneUI/welcome/MacWelcomeModel.h"
#include "HelvaneUI/welcome/WelcomeCard.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One installed tool's row: its tile and name, its state line, whether it
// takes taps, its "Sign in" button and its choice mark.
struct AiToolRow {
    Q_GADGET
    QML_VALUE_TYPE(aitoolrow)
    Q_PROPERTY(QString provider MEMBER provider)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString state MEMBER state)
    Q_PROPERTY(bool tappable MEMBER tappable)
    Q_PROPERTY(bool signInShown MEMBER signInShown)
    Q_PROPERTY(bool markShown MEMBER markShown)
    Q_PROPERTY(bool chosen MEMBER chosen)
    Q_PROPERTY(QString mark MEMBER mark)
    Q_PROPERTY(int markTint READ markTintNumber)
    Q_PROPERTY(bool separator MEMBER separator)

public:
    // The provider's raw value, the row's identity.
    QString provider;
    QString name;
    QString state;
    bool tappable = false;
    bool signInShown = false;
    bool markShown = false;
    bool chosen = false;
    QString mark;
    MacWelcomeLooks::Tint markTint = MacWelcomeLooks::Tint::Muted;
    // A divider under the row: every row but the last.
    bool separator = false;

    int markTintNumber() const { return int(markTint); }
    bool operator==(const AiToolRow&) const = default;
};

// What the AI tool step shows for a model and whether its install links
// are open, worked out afresh on every change.
struct AiToolStepContent {
    Q_GADGET
    QML_VALUE_TYPE(aitoolstepcontent)
    Q_PROPERTY(bool emptyCardShown MEMBER emptyCardShown)
    Q_PROPERTY(WelcomeCard emptyCard MEMBER emptyCard)
    Q_PROPERTY(QVariantList rows READ rowValues)
    Q_PROPERTY(bool checking MEMBER checking)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(bool checkEnabled MEMBER checkEnabled)
    Q_PROPERTY(bool installShown MEMBER installShown)
    Q_PROPERTY(QString installToggle MEMBER installToggle)
    Q_PROPERTY(bool linksShown MEMBER linksShown)
    Q_PROPERTY(bool claudeLinkShown MEMBER claudeLinkShown)
    Q_PROPERTY(bool codexLinkShown MEMBER codexLinkShown)

public:
    bool emptyCardShown = false;
    WelcomeCard emptyCard;
    QList<AiToolRow> rows;
    // The host is checking: the small indicator before the note.
    bool checking = false;
    // "Checking sign-in…", the terminal note, or empty for none.
    QString note;
    bool checkEnabled = true;
    bool installShown = false;
    QString installToggle;
    bool linksShown = false;
    bool claudeLinkShown = false;
    bool codexLinkShown = false;

    static AiToolStepContent of(const MacWelcomeModel& model, bool showInstall);
    // The row a tap chooses, if that provider has one that takes taps.
    std::optional<AiToolRow> row(const QString& provider) const;

    QVariantList rowValues() const;
    bool operator==(const AiToolStepContent&) const = default;
};
