#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/welcome/MacWelcomeActions.h"
#include "HelvaneUI/welcome/MacWelcomeFooter.h"
#include "HelvaneUI/welcome/MacWelcomeModelHolder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The welcome panel's frame: the step count and progress, the page of the
// step with its title, the footer's pills and what each does, and the move
// between steps with its direction and transition. The host hands it the
// model it shares (`setHolder`) and its callbacks (`setActions`); until it
// does, the frame shows a fresh model and calls nothing.
class MacWelcomeFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString brand READ brand CONSTANT)
    Q_PROPERTY(QString stepCount READ stepCount NOTIFY modelChanged)
    Q_PROPERTY(QList<double> capsules READ capsules NOTIFY modelChanged)
    Q_PROPERTY(Page page READ page NOTIFY modelChanged)
    Q_PROPERTY(QString title READ title NOTIFY modelChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY modelChanged)
    Q_PROPERTY(QVariantList leading READ leading NOTIFY footerChanged)
    Q_PROPERTY(QVariantList trailing READ trailing NOTIFY footerChanged)
    Q_PROPERTY(QString openShortcut READ openShortcut NOTIFY modelChanged)
    Q_PROPERTY(bool forward READ forward NOTIFY forwardChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY transitionChanged)
    Q_PROPERTY(bool isStaticRender READ isStaticRender WRITE setStaticRender NOTIFY transitionChanged)
    // The page transition: the entering page comes from `enterOffset` and
    // the leaving one goes to `exitOffset`, both fading, on `stepMotion`;
    // under reduce motion the pages only cross-fade.
    Q_PROPERTY(bool crossFade READ crossFade NOTIFY transitionChanged)
    Q_PROPERTY(double enterOffset READ enterOffset NOTIFY transitionChanged)
    Q_PROPERTY(double exitOffset READ exitOffset NOTIFY transitionChanged)
    Q_PROPERTY(Motion stepMotion READ stepMotion NOTIFY transitionChanged)
    // The panel's own state, kept while it lives whatever the step: the
    // account step's code help and the AI tool step's install links open.
    Q_PROPERTY(bool showCodeHelp READ showCodeHelp WRITE setShowCodeHelp NOTIFY viewStateChanged)
    Q_PROPERTY(bool showAIInstall READ showAIInstall WRITE setShowAIInstall NOTIFY viewStateChanged)

public:
    enum class Page {
        Welcome,
        Account,
        Tools,
        Permissions,
        Ready
    };
    Q_ENUM(Page)

    explicit MacWelcomeFrame(QObject* parent = nullptr);

    void setHolder(MacWelcomeModelHolder* holder);
    MacWelcomeModelHolder* holder() const { return holder_; }
    void setActions(MacWelcomeActions actions);
    const MacWelcomeActions& actions() const { return actions_; }
    const MacWelcomeModel& model() const { return holder_->model(); }

    int step() const { return int(model().step); }
    QString brand() const;
    QString stepCount() const;
    // The progress capsules' opacities, one per step in order.
    QList<double> capsules() const;
    Page page() const;
    QString title() const;
    QString subtitle() const;
    QVariantList leading() const;
    QVariantList trailing() const;
    QString openShortcut() const { return model().openShortcut; }
    const MacWelcomeFooter& footer() const { return footer_; }

    bool forward() const { return forward_; }
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);
    bool isStaticRender() const { return staticRender_; }
    void setStaticRender(bool isStatic);
    bool crossFade() const { return reduceMotion_; }
    double enterOffset() const;
    double exitOffset() const;
    Motion stepMotion() const;
    bool showCodeHelp() const { return showCodeHelp_; }
    void setShowCodeHelp(bool show);
    bool showAIInstall() const { return showAIInstall_; }
    void setShowAIInstall(bool show);

    // Moves by that many steps; a move past the first or the last step
    // only records its direction.
    Q_INVOKABLE void go(int delta);
    // Presses the footer button of that action, if it is shown and enabled.
    Q_INVOKABLE void press(int action);
    // The Return key: presses the step's default button while it is
    // enabled; true when it did.
    Q_INVOKABLE bool pressDefault();

signals:
    void stepChanged();
    void modelChanged();
    void footerChanged();
    void forwardChanged();
    void transitionChanged();
    void viewStateChanged();

private:
    void modelMoved();
    void setForward(bool forward);

    MacWelcomeModelHolder ownHolder_;
    QPointer<MacWelcomeModelHolder> holder_;
    QList<QMetaObject::Connection> holderConnections_;
    MacWelcomeActions actions_ = MacWelcomeActions::inert();
    MacWelcomeFooter footer_;
    std::optional<MacWelcomeModel::Step> shownStep_;
    bool forward_ = true;
    bool reduceMotion_ = false;
    bool staticRender_ = false;
    bool showCodeHelp_ = false;
    bool showAIInstall_ = false;
};
