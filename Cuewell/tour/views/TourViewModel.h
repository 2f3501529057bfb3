#pragma once

#include "Cuewell/onboarding/views/VoiceButtonModel.h"
#include "Cuewell/tour/views/TourStageModel.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Narrator;
class Shortcuts;
class TourModel;

// Everything the tour view shows, from the tour model: the panel's shape
// and size, the content's place and opacity, the stage, the bars, the
// captions and the buttons, and the corner controls. The view sets `t` on
// every frame while the tour runs (`animates`) and asks for the written
// line ten times a second; everything else follows the model. A static
// render draws the open panel at the model's still time. GUI thread only.
class TourViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tour view's model is made by the tour.")
    Q_PROPERTY(bool island READ island NOTIFY changed)
    Q_PROPERTY(double panelWidth READ panelWidth NOTIFY changed)
    Q_PROPERTY(double panelHeight READ panelHeight NOTIFY changed)
    Q_PROPERTY(double outlineRound READ outlineRound NOTIFY changed)
    Q_PROPERTY(Motion sizeMotion READ sizeMotion NOTIFY changed)
    Q_PROPERTY(double contentWidth READ contentWidth CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY changed)
    Q_PROPERTY(double contentTop READ contentTop NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool corners READ corners NOTIFY changed)
    Q_PROPERTY(double cornerTop READ cornerTop NOTIFY changed)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY changed)
    Q_PROPERTY(QColor playInk READ playInk NOTIFY changed)
    Q_PROPERTY(QString playTip READ playTip NOTIFY changed)
    Q_PROPERTY(bool unheardShown READ unheardShown NOTIFY changed)
    Q_PROPERTY(QString unheardText READ unheardText CONSTANT)
    Q_PROPERTY(QString unheardTip READ unheardTip NOTIFY changed)
    Q_PROPERTY(QColor unheardInk READ unheardInk CONSTANT)
    Q_PROPERTY(QColor unheardFill READ unheardFill CONSTANT)
    Q_PROPERTY(bool animates READ animates NOTIFY changed)
    Q_PROPERTY(TourStageModel* stage READ stage CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY barsChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool written READ written NOTIFY changed)
    Q_PROPERTY(bool hasPart READ hasPart NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY lineChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString againText READ againText CONSTANT)
    Q_PROPERTY(bool skipShown READ skipShown NOTIFY changed)
    Q_PROPERTY(QString skipText READ skipText CONSTANT)
    Q_PROPERTY(QString nextText READ nextText NOTIFY changed)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY changed)
    Q_PROPERTY(QObject* narrator READ narrator CONSTANT)
    // The look: sizes in points, inks, motions.
    Q_PROPERTY(QColor face READ face CONSTANT)
    Q_PROPERTY(QColor islandEdge READ islandEdge CONSTANT)
    Q_PROPERTY(QColor lineInk READ lineInk CONSTANT)
    Q_PROPERTY(QColor nextInk READ nextInk CONSTANT)
    Q_PROPERTY(double sidePadding MEMBER sidePadding CONSTANT)
    Q_PROPERTY(double barHeight MEMBER barHeight CONSTANT)
    Q_PROPERTY(QColor barTrack READ barTrack CONSTANT)
    Q_PROPERTY(QColor barFill READ barFill CONSTANT)
    Q_PROPERTY(double captionGap MEMBER captionGap CONSTANT)
    Q_PROPERTY(double captionHeight MEMBER captionHeight CONSTANT)
    Q_PROPERTY(double captionRoom MEMBER captionRoom CONSTANT)
    Q_PROPERTY(Motion captionMotion READ captionMotion CONSTANT)
    Q_PROPERTY(Motion slideMotion READ slideMotion NOTIFY changed)
    Q_PROPERTY(double slideFrom READ slideFrom NOTIFY changed)
    Q_PROPERTY(Motion stageMotion READ stageMotion CONSTANT)
    Q_PROPERTY(Motion lineMotion READ lineMotion CONSTANT)
    Q_PROPERTY(int titleSize READ titleSize NOTIFY changed)
    Q_PROPERTY(QColor titleInk READ titleInk NOTIFY changed)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(int lineSize MEMBER lineSize CONSTANT)
    Q_PROPERTY(int detailSize MEMBER detailSize CONSTANT)
    Q_PROPERTY(QColor detailInk READ detailInk CONSTANT)
    Q_PROPERTY(QColor quietInk READ quietInk CONSTANT)
    Q_PROPERTY(int buttonSize MEMBER buttonSize CONSTANT)
    Q_PROPERTY(int lineEvery MEMBER lineEvery CONSTANT)

public:
    static constexpr double openWidth = 600;
    static constexpr double sidePadding = 30;
    static constexpr double barHeight = 3;
    static constexpr double captionGap = 12;
    static constexpr double captionHeight = 62;
    // Kept clear of the caption's text on the right, for the buttons.
    static constexpr double captionRoom = 172;
    static constexpr double lineHeight = 42;
    // Font sizes: the Parts' half sizes round up.
    static constexpr int lineSize = 16;
    static constexpr int detailSize = 13;
    static constexpr int buttonSize = 12;
    static constexpr int lineEvery = 100;

    TourViewModel(TourModel& model, Narrator* narrator, Shortcuts* shortcuts, QObject* parent = nullptr);
    ~TourViewModel() override;

    bool island() const;
    QSizeF panelSize() const;
    double panelWidth() const { return panelSize().width(); }
    double panelHeight() const { return panelSize().height(); }
    double outlineRound() const;
    // A spring while the panel grows or changes scene, the closing spring
    // while it shrinks back.
    Motion sizeMotion() const;
    double contentWidth() const { return openWidth; }
    double contentHeight() const;
    double contentTop() const;
    // The content and the corner controls are shown.
    bool shown() const;
    bool corners() const;
    double cornerTop() const;
    bool held() const;
    QString playSymbol() const;
    QColor playInk() const;
    QString playTip() const;
    // While the voice is on but the scene's clip could not be played, the
    // corner says so, with why in the tip; a voice turned off says "Sound
    // off" already.
    bool unheardShown() const;
    static QString unheardText();
    QString unheardTip() const;
    // The stage, the bars and the written line move.
    bool animates() const;
    TourStageModel* stage() { return &stage_; }
    int index() const;
    bool forward() const;
    // Each bar's filled fraction, in the order of the scenes.
    QVariantList bars() const { return bars_; }
    QString title() const;
    bool smallTitle() const;
    bool written() const;
    bool hasPart() const;
    QString line() const { return line_; }
    QString detail() const;
    static QString againText();
    bool skipShown() const;
    static QString skipText();
    QString nextText() const;
    bool staticRender() const { return static_; }
    void setStaticRender(bool on);
    QObject* narrator() const;

    // The panel's black and, on the island, the prompter island's rim.
    static QColor face();
    static QColor islandEdge();
    static QColor barTrack() { return QColor::fromRgbF(1, 1, 1, 0.16F); }
    static QColor barFill() { return QColor::fromRgbF(1, 1, 1, 0.85F); }
    static Motion captionMotion() { return Motion::easeOut(0.2); }
    // A new caption slides in from the side the tour moved to, with the
    // change of scene's spring.
    Motion slideMotion() const { return sizeMotion(); }
    double slideFrom() const { return forward() ? 14 : -14; }
    static Motion stageMotion() { return Motion::curve(0, 0, 0.58, 1, 0.25, 0.1); }
    static Motion lineMotion() { return Motion::easeOut(0.15); }
    int titleSize() const { return smallTitle() ? 12 : 18; }
    QColor titleInk() const { return QColor::fromRgbF(1, 1, 1, smallTitle() ? 0.5F : 1.0F); }
    static QColor detailInk() { return QColor::fromRgbF(1, 1, 1, 0.62F); }
    static QColor quietInk() { return QColor::fromRgbF(1, 1, 1, 0.45F); }
    // The unheard note in the voice button's "Sound off" look.
    static QColor unheardInk() { return VoiceButtonModel::offInk(); }
    static QColor unheardFill() { return VoiceButtonModel::offFill(); }
    // The written line in white; "Next" in black on its pearl.
    static QColor lineInk() { return QColor(Qt::white); }
    static QColor nextInk() { return QColor(Qt::black); }

    // The time into the scene that the stage and bars show.
    double shownTime() const;
    // A frame: the stage and the bars at the time now.
    Q_INVOKABLE void frame();
    // The written line as it stands now.
    Q_INVOKABLE void writeLine();

    Q_INVOKABLE void next();
    Q_INVOKABLE void again();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void go(int index);

signals:
    void changed();
    void barsChanged();
    void lineChanged();

private:
    void follow();
    void show(double t);

    TourModel& model_;
    QPointer<Narrator> narrator_;
    QPointer<Shortcuts> shortcuts_;
    TourStageModel stage_;
    QVariantList bars_;
    QString line_;
    bool static_ = false;
};
