#pragma once

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/NotchContentModel.h"

#include <QList>
#include <QStringList>

#include <memory>

// The notch's surfaces over a scripted conversation (turns, a reply, a plan
// waiting for approval, results and an approval counted by the attention
// centre), the sample workspace and the sample results, one model per mode
// with every control's call written down as it arrives.
class NotchScene {
public:
    NotchScene();

    PresentationStore& store() { return store_; }
    // The model of a mode, made at the first ask.
    NotchContentModel& model(NotchMode mode);
    // The ten models in the modes' order, for QML.
    QVariantList models();
    // The calls of the controls, in order ("approve plan-1 3", "secure",
    // "toggle", …).
    const QStringList& calls() const { return calls_; }
    NotchActions actions();

private:
    PresentationStore store_{QStringLiteral("global"),
                             [next = 0]() mutable { return QStringLiteral("c%1").arg(++next); }};
    QList<std::shared_ptr<NotchContentModel>> models_;
    QStringList calls_;
};
