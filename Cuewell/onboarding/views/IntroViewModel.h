#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class IntroModel;
class Narrator;

// Everything the introduction view shows, from the introduction's model and
// the narrator: the shape's size and corners, where the content and the
// voice button stand and whether they show, the greeting's frame, the rows
// of the spoken greeting with each row's scale, opacity and each word's
// colour, the question's texts, and the motions the changes move with. A
// static render shows the open, filled-in look with fixed sample progress.
// GUI thread only.
class IntroViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The introduction view's model is made by the introduction.")
    Q_PROPERTY(bool island READ island NOTIFY changed)
    Q_PROPERTY(double panelWidth READ panelWidth NOTIFY changed)
    Q_PROPERTY(double panelHeight READ panelHeight NOTIFY changed)
    Q_PROPERTY(double shapeWidth READ shapeWidth NOTIFY changed)
    Q_PROPERTY(double shapeHeight READ shapeHeight NOTIFY changed)
    Q_PROPERTY(double outlineRound READ outlineRound NOTIFY changed)
    Q_PROPERTY(Motion shapeMotion READ shapeMotion NOTIFY changed)
    Q_PROPERTY(double contentTop READ contentTop NOTIFY changed)
    Q_PROPERTY(bool contentShown READ contentShown NOTIFY changed)
    Q_PROPERTY(Motion contentMotion READ contentMotion NOTIFY changed)
    Q_PROPERTY(bool voiceShown READ voiceShown NOTIFY changed)
    Q_PROPERTY(double voiceTop READ voiceTop NOTIFY changed)
    Q_PROPERTY(QString voiceTrouble READ voiceTrouble NOTIFY changed)
    Q_PROPERTY(bool lifted READ lifted NOTIFY changed)
    Q_PROPERTY(bool reading READ reading NOTIFY changed)
    Q_PROPERTY(bool helloShown READ helloShown NOTIFY changed)
    Q_PROPERTY(double helloSpace READ helloSpace NOTIFY changed)
    Q_PROPERTY(QSizeF helloSize READ helloSize NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool asking READ asking NOTIFY changed)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY changed)
    Q_PROPERTY(int said READ said NOTIFY changed)
    Q_PROPERTY(int voice READ voice NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(double rowsOffset READ rowsOffset NOTIFY changed)
    Q_PROPERTY(bool readingShown READ readingShown NOTIFY changed)
    Q_PROPERTY(double readingDrop READ readingDrop NOTIFY changed)
    Q_PROPERTY(bool barsActive READ barsActive NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subline READ subline NOTIFY changed)
    Q_PROPERTY(QString primaryText READ primaryText NOTIFY changed)
    Q_PROPERTY(QString primarySymbol READ primarySymbol NOTIFY changed)
    Q_PROPERTY(QString readText READ readText CONSTANT)
    Q_PROPERTY(QString skipText READ skipText CONSTANT)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY changed)
    Q_PROPERTY(QObject* narrator READ narrator CONSTANT)
    // The look: inks and motions.
    Q_PROPERTY(QColor face READ face CONSTANT)
    Q_PROPERTY(QColor islandEdge READ islandEdge CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor sublineInk READ sublineInk CONSTANT)
    Q_PROPERTY(QColor quietInk READ quietInk CONSTANT)
    Q_PROPERTY(Motion liftMotion READ liftMotion CONSTANT)
    Q_PROPERTY(Motion questionMotion READ questionMotion NOTIFY changed)
    Q_PROPERTY(Motion rowMotion READ rowMotion CONSTANT)
    Q_PROPERTY(Motion wordMotion READ wordMotion CONSTANT)
    Q_PROPERTY(Motion fadeMotion READ fadeMotion CONSTANT)
    Q_PROPERTY(Motion voiceMotion READ voiceMotion CONSTANT)
    Q_PROPERTY(double sidePadding MEMBER sidePadding CONSTANT)
    Q_PROPERTY(double bottomPadding MEMBER bottomPadding CONSTANT)
    Q_PROPERTY(double rowHeight MEMBER rowHeight CONSTANT)
    Q_PROPERTY(double rowsTopRoom MEMBER rowsTopRoom CONSTANT)
    Q_PROPERTY(double rowsBottomFade MEMBER rowsBottomFade CONSTANT)
    Q_PROPERTY(double questionTop MEMBER questionTop CONSTANT)
    Q_PROPERTY(double voiceRight MEMBER voiceRight CONSTANT)

public:
    // Sizes in points.
    static constexpr double sidePadding = 22;
    static constexpr double bottomPadding = 12;
    static constexpr double rowHeight = 40;
    static constexpr double rowsTopRoom = 30;
    static constexpr double rowsBottomFade = 50;
    static constexpr double questionTop = 58;
    static constexpr double voiceRight = 26;

    IntroViewModel(IntroModel& model, Narrator* narrator, QObject* parent = nullptr);
    ~IntroViewModel() override;

    bool island() const;
    // The panel: always the open size; the shape grows inside it.
    QSizeF panelSize() const;
    double panelWidth() const { return panelSize().width(); }
    double panelHeight() const { return panelSize().height(); }
    QSizeF shapeSize() const;
    double shapeWidth() const { return shapeSize().width(); }
    double shapeHeight() const { return shapeSize().height(); }
    double outlineRound() const;
    // The open spring while the shape opens, the closing spring after.
    Motion shapeMotion() const;
    double contentTop() const;
    bool contentShown() const;
    Motion contentMotion() const;
    bool voiceShown() const;
    double voiceTop() const;
    // Why the greeting's clip cannot be heard, for the note beside the
    // voice button; empty while it plays and in a still picture.
    QString voiceTrouble() const;
    // The greeting is small at the top.
    bool lifted() const;
    // The rows and the bottom row are shown.
    bool reading() const;
    bool helloShown() const;
    double helloSpace() const;
    QSizeF helloSize() const;
    bool finished() const;
    bool asking() const;
    int currentRow() const;
    int said() const;
    int voice() const;
    QVariantList rows() const;
    double rowsOffset() const;
    bool readingShown() const;
    double readingDrop() const;
    // A word is being spoken.
    bool barsActive() const;
    static QString title();
    QString subline() const;
    QString primaryText() const;
    QString primarySymbol() const;
    static QString readText();
    static QString skipText();
    bool staticRender() const { return static_; }
    void setStaticRender(bool on);
    QObject* narrator() const;

    // A row's scale and opacity while row `current` is read.
    Q_INVOKABLE static double rowScale(int row, int current);
    Q_INVOKABLE static double rowOpacity(int row, int current);
    // The colour of a word of a row while row `current` is read, `said`
    // of its words spoken and `voice` begun.
    Q_INVOKABLE static QColor wordInk(int row, int word, int current, int said, int voice);

    static QColor face();
    static QColor islandEdge();
    static QColor ink() { return QColor(Qt::white); }
    static QColor sublineInk() { return QColor::fromRgbF(1, 1, 1, 0.65F); }
    static QColor quietInk() { return QColor::fromRgbF(1, 1, 1, 0.45F); }
    // Spoken words and the voice bars, and the word being spoken.
    static QColor spokenInk() { return QColor::fromRgbF(127 / 255.0F, 215 / 255.0F, 166 / 255.0F); }
    static QColor speakingInk() { return QColor::fromRgbF(242 / 255.0F, 198 / 255.0F, 109 / 255.0F); }
    static Motion liftMotion() { return Motion::spring(0.7, 1); }
    // The question comes in on the asking spring and leaves on the reading's.
    Motion questionMotion() const;
    static Motion rowMotion() { return Motion::spring(0.42, 1); }
    static Motion wordMotion() { return Motion::easeOut(0.1); }
    static Motion fadeMotion() { return Motion::easeOut(0.22); }
    static Motion voiceMotion() { return Motion::easeOut(0.2); }

    Q_INVOKABLE void begin(bool aloud);
    Q_INVOKABLE void skip();

signals:
    void changed();

private:
    IntroModel& model_;
    QPointer<Narrator> narrator_;
    bool static_ = false;
};
