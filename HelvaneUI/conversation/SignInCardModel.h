/*
 * Declares the model that QML reads to draw a sign-in card. C++ code passes prompts in through
 * setPrompt, which stores the prompt, derives the look and emits lookChanged; the changing
 * properties are then read from that stored look. The buttons travel the other way as signals and
 * leave the prompt untouched, so the card changes only when its owner sets another prompt.
 */
#pragma once

#include "HelvaneUI/conversation/SignInCardLook.h"
#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/shell/SignInPrompt.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The sign-in card of one device-code sign-in: a picture of the prompt the
// host passes in, which reports its two buttons through `acted` and
// `cancelled`. Every change of the phase, of its case or only of its text,
// counts one more `phaseChanges`, which the view animates.
class SignInCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol NOTIFY lookChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY lookChanged)
    Q_PROPERTY(QString title READ title NOTIFY lookChanged)
    Q_PROPERTY(QString code READ code NOTIFY lookChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY lookChanged)
    Q_PROPERTY(QString sentence READ sentence NOTIFY lookChanged)
    Q_PROPERTY(bool running READ running NOTIFY lookChanged)
    Q_PROPERTY(QString action READ action NOTIFY lookChanged)
    Q_PROPERTY(QString closeTitle READ closeTitle NOTIFY lookChanged)
    Q_PROPERTY(int phaseChanges READ phaseChanges NOTIFY lookChanged)
    // The card's looks.
    Q_PROPERTY(Motion phaseMotion READ phaseMotion CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont codeFont READ codeFont CONSTANT)
    Q_PROPERTY(QFont hintFont READ hintFont CONSTANT)
    Q_PROPERTY(QFont sentenceFont READ sentenceFont CONSTANT)
    Q_PROPERTY(QFont cancelFont READ cancelFont CONSTANT)
    Q_PROPERTY(QFont okFont READ okFont CONSTANT)
    Q_PROPERTY(QFont actionFont READ actionFont CONSTANT)
    Q_PROPERTY(QColor actionInk READ actionInk CONSTANT)
    Q_PROPERTY(QColor actionFill READ actionFill CONSTANT)
    Q_PROPERTY(double padding READ padding CONSTANT)
    Q_PROPERTY(double topGap READ topGap CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double headerSpacing READ headerSpacing CONSTANT)
    Q_PROPERTY(double symbolSize READ symbolSize CONSTANT)
    Q_PROPERTY(double actionPadX READ actionPadX CONSTANT)
    Q_PROPERTY(double actionPadY READ actionPadY CONSTANT)
    Q_PROPERTY(double preferredWidth READ preferredWidth CONSTANT)

public:
    // The look is derived from a default prompt at once, so the properties can be read before the
    // first setPrompt.
    explicit SignInCardModel(QObject* parent = nullptr);

    // The reference is to the member itself, so its content changes with the next setPrompt; copy
    // it to compare old and new.
    const SignInPrompt& prompt() const { return prompt_; }
    // A prompt equal to the current one is ignored without a signal, so the owner may pass the
    // same prompt repeatedly. It is neither a property nor invokable, and so is called from C++.
    void setPrompt(const SignInPrompt& prompt);

    // The buttons: the prompt's action, and Cancel or OK.
    Q_INVOKABLE void act();
    // Emits cancelled in every phase, also for the OK of an ended sign-in, so a receiver that must
    // tell the two apart has to look at the prompt's phase.
    Q_INVOKABLE void cancel();

    // These getters return copies out of look_ and compute nothing, so a value from before a
    // lookChanged is simply the older one.
    QString symbol() const { return look_.symbol; }
    QColor tint() const { return look_.tint; }
    QString title() const { return look_.title; }
    QString code() const { return look_.code; }
    QString hint() const { return look_.hint; }
    QString sentence() const { return look_.sentence; }
    bool running() const { return look_.running; }
    QString action() const { return look_.action; }
    QString closeTitle() const { return look_.closeTitle; }
    // Starts at 0 and is not reset. From a shown preparing phase, a code "AB12" and then a code
    // "CD34" add 2, while a new action alone adds nothing.
    int phaseChanges() const { return phaseChanges_; }

    // A spring of response 0.3 s and damping 0.9.
    static Motion phaseMotion();
    static QColor fill();
    static QFont titleFont();
    static QFont codeFont();
    static QFont hintFont();
    static QFont sentenceFont();
    static QFont cancelFont();
    static QFont okFont();
    static QFont actionFont();
    static QColor actionInk();
    static QColor actionFill();
    static double padding() { return 12; }
    static double topGap() { return 8; }
    static double radius() { return 14; }
    static double spacing() { return 9; }
    static double headerSpacing() { return 8; }
    static double symbolSize() { return 12; }
    static double actionPadX() { return 12; }
    static double actionPadY() { return 6; }
    static double preferredWidth() { return 320; }

signals:
    // Follows a change of the prompt, not of the look, so it can fire with every property
    // unchanged, as when the action of an ended sign-in changes.
    void lookChanged();
    void acted();
    void cancelled();

private:
    // Has to stay declared before look_, because members are initialised in this order and the
    // constructor builds look_ from prompt_.
    SignInPrompt prompt_;
    SignInCardLook look_;
    // Raised before lookChanged is emitted, so a view reacting to that signal already sees the new
    // count.
    int phaseChanges_ = 0;
};
