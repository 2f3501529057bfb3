#include "Cuewell/tour/SnapshotPlan.h"

#include "Cuewell/onboarding/OnboardingStep.h"
#include "Cuewell/tour/TourScene.h"

using namespace Qt::StringLiterals;

namespace Snapshots {

namespace {

constexpr double spokenShare = 0.8;

// The setup steps by the names of their cases, in the flow's order.
QString caseName(OnboardingStep step) {
    switch (step) {
    case OnboardingStep::welcome:
        return u"welcome"_s;
    case OnboardingStep::connect:
        return u"connect"_s;
    case OnboardingStep::permissions:
        return u"permissions"_s;
    case OnboardingStep::languages:
        return u"languages"_s;
    case OnboardingStep::ready:
        return u"ready"_s;
    }
    return {};
}

// The ways of capturing the speaking style, in the order they are pictured.
const QStringList& ways() {
    static const QStringList names{u"say"_s, u"ask"_s, u"write"_s};
    return names;
}

// Each way first without and then with the learned style.
QStringList eachWayWithAndWithoutStyle(const QString& prefix) {
    QStringList names;
    for (const QString& way : ways()) {
        names.append(prefix + way);
        names.append(prefix + way + u"-done"_s);
    }
    return names;
}

}  // namespace

QString IconPicture::fileName() const {
    const QString side = QString::number(base);
    return u"icon_"_s + side + u'x' + side + (scale == 2 ? u"@2x"_s : QString()) + u".png"_s;
}

const QList<IconPicture>& iconTable() {
    static const QList<IconPicture> table = [] {
        QList<IconPicture> pictures;
        for (const int base : {16, 32, 128, 256, 512}) {
            for (const int scale : {1, 2}) {
                pictures.append({base, scale});
            }
        }
        return pictures;
    }();
    return table;
}

double stillTime(const NarrationPiece& piece) {
    if (piece.words.isEmpty()) {
        return 0;
    }
    const double from = piece.words.first().from;
    const double to = piece.words.last().to;
    return from + spokenShare * (to - from);
}

QList<double> stillTimes(const NarrationPart* part) {
    QList<double> times;
    if (part == nullptr) {
        return times;
    }
    for (const NarrationPiece& piece : part->pieces()) {
        times.append(stillTime(piece));
    }
    return times;
}

QList<QList<double>> tourStills(const QMap<QString, NarrationPart>& parts) {
    QList<QList<double>> stills;
    for (const TourScene scene : tourscene::allCases) {
        const auto found = parts.constFind(tourscene::rawValue(scene));
        stills.append(stillTimes(found == parts.constEnd() ? nullptr : &found.value()));
    }
    return stills;
}

QStringList pictureNames(const QList<QList<double>>& tourStills, bool mainScreen) {
    QStringList names;
    for (const OnboardingStep step : OnboardingStep::allCases()) {
        names.append(u"setup-"_s + QString::number(step.rawValue()) + u'-' + caseName(step));
    }
    if (mainScreen) {
        names.append(eachWayWithAndWithoutStyle(u"talk-notch-"_s));
        names.append(u"talk-notch-place"_s);
    }
    names.append({u"language-list"_s, u"intro-question"_s, u"intro-reading"_s});
    for (qsizetype index = 0; index < qsizetype(tourscene::allCases.size()) && index < tourStills.size(); ++index) {
        const QString scene = tourscene::rawValue(tourscene::allCases.at(size_t(index)));
        for (qsizetype still = 0; still < tourStills.at(index).size(); ++still) {
            names.append(u"tour-"_s + QString::number(index) + u'-' + scene + u'-' + QString::number(still));
        }
    }
    names.append({u"settings-ai"_s, u"settings-permissions"_s, u"settings-general"_s, u"settings-privacy"_s});
    names.append(eachWayWithAndWithoutStyle(u"settings-you-"_s));
    names.append({u"prompter-notch"_s, u"prompter-notch-closed"_s, u"prompter-island"_s, u"prompter-island-closed"_s,
                  u"prompter-explain"_s, u"prompter-explain-answer"_s, u"prompter-talk"_s});
    return names;
}

}  // namespace Snapshots
