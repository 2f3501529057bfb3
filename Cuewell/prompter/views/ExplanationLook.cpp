#include "Cuewell/prompter/views/ExplanationLook.h"

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PanelColours.h"

QString ExplanationLook::sayLabel() {
    return QStringLiteral("Say");
}

ExplanationLook ExplanationLook::of(const QString& text, bool large) {
    const Prompter::Explained parts = Prompter::explained(text);
    ExplanationLook look;
    if (parts.want.isEmpty()) {
        look.waiting = QStringLiteral("Going back over the last minute…");
    } else {
        look.want = parts.want;
        look.why = parts.why;
        look.say = parts.say;
    }
    look.spacing = large ? 7 : 4;
    look.wantSize = large ? 22 : 17;
    look.whySize = large ? 15 : 13;
    look.saySize = large ? 17 : 14.5;
    look.sayTop = large ? 3 : 1;
    look.waitingSize = large ? 18 : 15;
    look.widest = large ? 480 : 560;
    return look;
}

QVariantMap ExplanationLook::toVariant() const {
    return {
        {QStringLiteral("want"), want},
        {QStringLiteral("why"), why},
        {QStringLiteral("say"), say},
        {QStringLiteral("waiting"), waiting},
        {QStringLiteral("sayLabel"), sayLabel()},
        {QStringLiteral("spacing"), spacing},
        {QStringLiteral("wantSize"), wantSize},
        {QStringLiteral("whySize"), whySize},
        {QStringLiteral("saySize"), saySize},
        {QStringLiteral("sayTop"), sayTop},
        {QStringLiteral("waitingSize"), waitingSize},
        {QStringLiteral("widest"), widest},
        {QStringLiteral("labelSize"), labelSize},
        {QStringLiteral("sayLabelSpacing"), sayLabelSpacing},
        {QStringLiteral("maxLines"), maxLines},
        {QStringLiteral("minScale"), minScale},
        {QStringLiteral("sayColour"), panelcolours::paleBlue()},
    };
}
