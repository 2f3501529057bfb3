#pragma once

#include "HelvaneUI/conversation/HandoffCardLook.h"
#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/shell/HandoffPrompt.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The hand-off card of one step the user's AI must not take itself. It
// holds whether something is typed in the secret field but never the typed
// text, which stays in the view's field until it is handed once through
// `codeSubmitted`; the view then empties its field (`fieldCleared`).
class HandoffCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol NOTIFY lookChanged)
    Q_PROPERTY(QString title READ title NOTIFY lookChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY lookChanged)
    Q_PROPERTY(QString systemAsk READ systemAsk NOTIFY lookChanged)
    Q_PROPERTY(QString systemAskSymbol READ systemAskSymbol NOTIFY lookChanged)
    Q_PROPERTY(bool field READ field NOTIFY lookChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY lookChanged)
    Q_PROPERTY(QFont fieldFont READ fieldFont NOTIFY lookChanged)
    Q_PROPERTY(QString fieldNote READ fieldNote NOTIFY lookChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY lookChanged)
    Q_PROPERTY(QString paymentNote READ paymentNote NOTIFY lookChanged)
    Q_PROPERTY(bool showsMirror READ showsMirror NOTIFY lookChanged)
    Q_PROPERTY(QString mainTitle READ mainTitle NOTIFY lookChanged)
    Q_PROPERTY(QString mainSymbol READ mainSymbol NOTIFY lookChanged)
    Q_PROPERTY(bool mainEnabled READ mainEnabled NOTIFY lookChanged)
    Q_PROPERTY(QString paidAside READ paidAside NOTIFY lookChanged)
    Q_PROPERTY(QString approveTitle READ approveTitle NOTIFY lookChanged)
    Q_PROPERTY(QString approveTooltip READ approveTooltip NOTIFY lookChanged)
    Q_PROPERTY(QString hereTitle READ hereTitle NOTIFY lookChanged)
    Q_PROPERTY(QString hereTooltip READ hereTooltip NOTIFY lookChanged)
    Q_PROPERTY(QString openTitle READ openTitle NOTIFY lookChanged)
    Q_PROPERTY(QString openTooltip READ openTooltip NOTIFY lookChanged)
    Q_PROPERTY(QString cancelTitle READ cancelTitle NOTIFY lookChanged)
    // The card's looks.
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor bannerFill READ bannerFill CONSTANT)
    Q_PROPERTY(QColor fieldFill READ fieldFill CONSTANT)
    Q_PROPERTY(QColor problemInk READ problemInk CONSTANT)
    Q_PROPERTY(QFont bannerFont READ bannerFont CONSTANT)
    Q_PROPERTY(QFont bannerSymbolFont READ bannerSymbolFont CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(QFont problemFont READ problemFont CONSTANT)
    Q_PROPERTY(Motion askMotion READ askMotion CONSTANT)
    Q_PROPERTY(Motion hereMotion READ hereMotion CONSTANT)
    Q_PROPERTY(double contentSpacing READ contentSpacing CONSTANT)
    Q_PROPERTY(double bannerSpacing READ bannerSpacing CONSTANT)
    Q_PROPERTY(double bannerPadX READ bannerPadX CONSTANT)
    Q_PROPERTY(double bannerPadY READ bannerPadY CONSTANT)
    Q_PROPERTY(double bannerRadius READ bannerRadius CONSTANT)
    Q_PROPERTY(double mirrorRadius READ mirrorRadius CONSTANT)
    Q_PROPERTY(double mirrorHiddenScale READ mirrorHiddenScale CONSTANT)
    Q_PROPERTY(double fieldPadX READ fieldPadX CONSTANT)
    Q_PROPERTY(double fieldHeight READ fieldHeight CONSTANT)
    Q_PROPERTY(double fieldRadius READ fieldRadius CONSTANT)
    Q_PROPERTY(double heightAllowance READ heightAllowance CONSTANT)
    Q_PROPERTY(double preferredWidth READ preferredWidth CONSTANT)

public:
    explicit HandoffCardModel(QObject* parent = nullptr);

    const HandoffPrompt& prompt() const { return prompt_; }
    void setPrompt(const HandoffPrompt& prompt);
    const HandoffCardLook& look() const { return look_; }

    // The view tells whether its secret field holds something.
    Q_INVOKABLE void setTyped(bool typed);
    // The view tells whether the host gave it a picture of the page.
    Q_INVOKABLE void setMirrorPresent(bool present);
    // The card came up: the page shows inside it at once when it may,
    // except in a still picture.
    Q_INVOKABLE void appear(bool isStaticRender);

    // The main button, given the field's text, which only sending uses.
    Q_INVOKABLE void mainAction(const QString& typed);
    // Hands over a typed code exactly as typed, once; nothing when empty.
    Q_INVOKABLE void send(const QString& typed);
    Q_INVOKABLE void paid();
    Q_INVOKABLE void approve();
    Q_INVOKABLE void toggleHere();
    Q_INVOKABLE void open();
    Q_INVOKABLE void cancel();

    QString symbol() const { return look_.symbol; }
    QString title() const { return look_.title; }
    QString subtitle() const { return look_.subtitle; }
    QString systemAsk() const { return look_.systemAsk; }
    QString systemAskSymbol() const { return look_.systemAskSymbol; }
    bool field() const { return look_.field; }
    QString placeholder() const { return look_.placeholder; }
    QFont fieldFont() const;
    QString fieldNote() const { return look_.fieldNote; }
    QString problem() const { return look_.problem; }
    QString paymentNote() const { return look_.paymentNote; }
    bool showsMirror() const { return look_.showsMirror; }
    QString mainTitle() const { return look_.mainTitle; }
    QString mainSymbol() const { return look_.mainSymbol; }
    bool mainEnabled() const { return look_.mainEnabled; }
    QString paidAside() const { return look_.paidAside; }
    QString approveTitle() const { return look_.approveTitle; }
    QString approveTooltip() const { return look_.approveTooltip; }
    QString hereTitle() const { return look_.hereTitle; }
    QString hereTooltip() const { return look_.hereTooltip; }
    QString openTitle() const { return look_.openTitle; }
    QString openTooltip() const { return look_.openTooltip; }
    QString cancelTitle() const { return look_.cancelTitle; }

    static QColor accent();
    static QColor bannerFill();
    static QColor fieldFill();
    static QColor problemInk();
    static QFont bannerFont();
    static QFont bannerSymbolFont();
    static QFont noteFont();
    static QFont problemFont();
    // Ease-out over 0.2 s, as the system's ask comes and goes.
    static Motion askMotion();
    // A spring of response 0.35 s and damping 0.86, as the page shows or hides.
    static Motion hereMotion();
    static double contentSpacing() { return 8; }
    static double bannerSpacing() { return 7; }
    static double bannerPadX() { return 10; }
    static double bannerPadY() { return 7; }
    static double bannerRadius() { return 9; }
    static double mirrorRadius() { return 12; }
    static double mirrorHiddenScale() { return 0.97; }
    static double fieldPadX() { return 11; }
    static double fieldHeight() { return 32; }
    static double fieldRadius() { return 10; }
    // What the card asks its host for beyond its own height.
    static double heightAllowance() { return 90; }
    static double preferredWidth() { return 360; }

signals:
    void lookChanged();
    void codeSubmitted(const QString& code);
    // The view empties its secret field.
    void fieldCleared();
    void openRequested();
    void doneReported();
    void approved();
    void cancelled();

private:
    void relook();

    HandoffPrompt prompt_;
    HandoffCardLook::State state_;
    HandoffCardLook look_;
};
