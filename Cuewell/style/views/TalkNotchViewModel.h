#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TalkNotchModel;
class TalkViewModel;

// Everything the talk notch view shows, from the panel's model: the
// outline's size, corners and motion, where the pages stand and how high
// they are, what shows (a page, the folded pill, or only the outline), the
// offer page's footer and the place page's path. Its controls call the
// panel's model. GUI thread only.
class TalkNotchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The talk notch view's model is made by the talk notch.")
    Q_PROPERTY(bool island READ island NOTIFY changed)
    Q_PROPERTY(double shapeWidth READ shapeWidth NOTIFY changed)
    Q_PROPERTY(double shapeHeight READ shapeHeight NOTIFY changed)
    Q_PROPERTY(double outlineRound READ outlineRound NOTIFY changed)
    Q_PROPERTY(Motion shapeMotion READ shapeMotion NOTIFY changed)
    Q_PROPERTY(double contentTop READ contentTop NOTIFY changed)
    Q_PROPERTY(bool onPlace READ onPlace NOTIFY pageChanged)
    Q_PROPERTY(double talkWidth READ talkWidth CONSTANT)
    Q_PROPERTY(double placeWidth READ placeWidth CONSTANT)
    Q_PROPERTY(double talkHeight READ talkHeight NOTIFY changed)
    Q_PROPERTY(double placeHeight READ placeHeight NOTIFY changed)
    Q_PROPERTY(bool contentShown READ contentShown NOTIFY changed)
    Q_PROPERTY(bool folded READ folded NOTIFY changed)
    Q_PROPERTY(QString waiting READ waiting NOTIFY changed)
    Q_PROPERTY(double pillTop READ pillTop NOTIFY changed)
    Q_PROPERTY(bool learned READ learned NOTIFY changed)
    Q_PROPERTY(bool footerEnabled READ footerEnabled NOTIFY changed)
    Q_PROPERTY(QString goOnText READ goOnText NOTIFY changed)
    Q_PROPERTY(QString placeTitle READ placeTitle NOTIFY changed)
    Q_PROPERTY(QString placeLine READ placeLine NOTIFY changed)
    Q_PROPERTY(TalkViewModel* talk READ talk CONSTANT)
    Q_PROPERTY(QObject* narrator READ narrator CONSTANT)
    Q_PROPERTY(QString voiceTrouble READ voiceTrouble NOTIFY changed)
    Q_PROPERTY(QString offerTitle READ offerTitle CONSTANT)
    Q_PROPERTY(QString offerLine READ offerLine CONSTANT)
    Q_PROPERTY(QString anyTime READ anyTime CONSTANT)
    Q_PROPERTY(QString startText READ startText CONSTANT)
    Q_PROPERTY(QString trayText READ trayText CONSTANT)
    Q_PROPERTY(QString settingsText READ settingsText CONSTANT)
    Q_PROPERTY(QString youText READ youText CONSTANT)
    Q_PROPERTY(QColor face READ face CONSTANT)
    Q_PROPERTY(QColor islandEdge READ islandEdge CONSTANT)
    Q_PROPERTY(QColor darkStop READ darkStop CONSTANT)
    Q_PROPERTY(Motion pillMotion READ pillMotion CONSTANT)
    Q_PROPERTY(Motion contentMotion READ contentMotion NOTIFY changed)
    Q_PROPERTY(Motion pageInMotion READ pageInMotion CONSTANT)
    Q_PROPERTY(Motion pathMotion READ pathMotion CONSTANT)
    Q_PROPERTY(int pathEvery READ pathEvery CONSTANT)

public:
    TalkNotchViewModel(TalkNotchModel& model, QObject* narrator, QObject* parent = nullptr);
    ~TalkNotchViewModel() override;

    TalkNotchModel& model() const { return model_; }
    bool island() const;
    double shapeWidth() const;
    double shapeHeight() const;
    double outlineRound() const;
    Motion shapeMotion() const;
    double contentTop() const;
    bool onPlace() const;
    static double talkWidth();
    static double placeWidth();
    double talkHeight() const;
    double placeHeight() const;
    // A page shows and takes clicks.
    bool contentShown() const;
    bool folded() const;
    QString waiting() const;
    double pillTop() const;
    // The user's way of talking is known.
    bool learned() const;
    // The footer's button can be pressed: nothing is being recorded or
    // written up.
    bool footerEnabled() const;
    QString goOnText() const;
    QString placeTitle() const;
    QString placeLine() const;
    TalkViewModel* talk() const { return talk_; }
    QObject* narrator() const { return narrator_.data(); }
    // Why the offer's narration cannot be heard, for the note beside the
    // voice button; empty while it plays.
    QString voiceTrouble() const;
    static QString offerTitle();
    static QString offerLine();
    static QString anyTime();
    static QString startText();
    static QString trayText();
    static QString settingsText();
    static QString youText();

    static QColor face();
    static QColor islandEdge();
    // A stop's box before it lights.
    static QColor darkStop() { return QColor::fromRgbF(1, 1, 1, 0.08F); }
    static Motion pillMotion() { return Motion::curve(0, 0, 0.58, 1, 0.2, 0.12); }
    Motion contentMotion() const;
    static Motion pageInMotion() { return Motion::curve(0, 0, 0.58, 1, 0.22, 0.1); }
    static Motion pathMotion() { return Motion::easeOut(0.3); }
    // The path's time is looked at 30 times a second.
    static int pathEvery() { return 33; }

    // The place page's path: its time `seconds` after the page showed (a
    // still picture's fixed time when `still`), and whether its item
    // (stop, arrow, stop, arrow, stop) is lit then.
    Q_INVOKABLE static double pathTime(double seconds, bool still);
    Q_INVOKABLE static bool lit(int item, double time);

    Q_INVOKABLE void place();
    Q_INVOKABLE void unfold();
    Q_INVOKABLE void done();
    // A page's natural height (0 the offer page, 1 the place page).
    Q_INVOKABLE void measured(double height, int page);

signals:
    void changed();
    void pageChanged();

private:
    TalkNotchModel& model_;
    bool onPlace_ = false;
    QPointer<QObject> narrator_;
    TalkViewModel* talk_;
};
