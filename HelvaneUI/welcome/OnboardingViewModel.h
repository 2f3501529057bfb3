#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/welcome/OnboardingCallbacks.h"
#include "HelvaneUI/welcome/OnboardingModel.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace helvaneui {

// What the platform onboarding shows for the host's model: the header's
// counter, lit segments and badge, Back on the middle steps, and each
// page's texts, rows, colours and enabled buttons. A press only calls the
// host's callback; the view changes when the host hands it a new model.
// Until the host gives its callbacks, presses do nothing.
class OnboardingViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingViewModel)
    Q_PROPERTY(Palette palette READ palette WRITE setPalette NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString brand READ brand CONSTANT)
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(QList<bool> segments READ segments NOTIFY changed)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY changed)
    Q_PROPERTY(QString backTitle READ backTitle CONSTANT)
    Q_PROPERTY(QString provenance READ provenance NOTIFY changed)
    // The page enters moving this far down as it fades; 0 under reduce
    // motion (a plain fade).
    Q_PROPERTY(double pageRise READ pageRise NOTIFY changed)
    // How the last change of step shows: a fade (with the rise) when the
    // host asked for an animated change, else at once.
    Q_PROPERTY(Motion pageMotion READ pageMotion NOTIFY changed)
    Q_PROPERTY(QVariantMap signInPage READ signInPage NOTIFY changed)
    Q_PROPERTY(QVariantMap choosePage READ choosePage NOTIFY changed)
    Q_PROPERTY(QVariantMap capabilitiesPage READ capabilitiesPage NOTIFY changed)
    Q_PROPERTY(QVariantMap phonePage READ phonePage NOTIFY changed)
    Q_PROPERTY(QVariantMap readyPage READ readyPage NOTIFY changed)

public:
    enum class Status {
        None,
        Waiting,
        Line
    };
    Q_ENUM(Status)
    enum class Card {
        Message,
        Offer,
        Confirmation,
        Paired
    };
    Q_ENUM(Card)

    explicit OnboardingViewModel(QObject* parent = nullptr);

    const OnboardingModel& model() const { return model_; }
    // `animated` asks for the page transition when the step changes.
    void setModel(const OnboardingModel& model, bool animated = false);
    void setCallbacks(OnboardingCallbacks callbacks);

    Palette palette() const { return palette_; }
    void setPalette(const Palette& palette);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);

    int step() const { return int(model_.state.step); }
    QString brand() const;
    QString counter() const;
    QList<bool> segments() const;
    bool showsBack() const;
    QString backTitle() const;
    QString provenance() const;
    double pageRise() const { return reduceMotion_ ? 0 : 6; }
    Motion pageMotion() const;
    QVariantMap signInPage() const;
    QVariantMap choosePage() const;
    QVariantMap capabilitiesPage() const;
    QVariantMap phonePage() const;
    QVariantMap readyPage() const;

    // Apple 0, Google 1, local 2, as the sign-in page's buttons stand.
    Q_INVOKABLE void signIn(int choice);
    Q_INVOKABLE void selectPrimary(const QString& provider);
    Q_INVOKABLE void requestPermission(const QString& id);
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    // The phone page's one button: on with a paired phone, else without.
    Q_INVOKABLE void phoneButton();
    Q_INVOKABLE void finish();

signals:
    void changed();
    void stepChanged();

private:
    OnboardingModel model_;
    OnboardingCallbacks callbacks_;
    Palette palette_ = Palette::dark();
    bool reduceMotion_ = false;
    bool animated_ = false;
};

}  // namespace helvaneui
