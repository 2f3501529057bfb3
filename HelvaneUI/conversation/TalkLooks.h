#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the talk views draw from the store's talk members: the stage's
// three level rings, its glow and its orb's scale, the side orb's scale and
// shadow, which caption shows, when the orb shows work or nods, and the
// talk button's two forms. The level is used as given, never clamped.
namespace talk {

inline constexpr int ringCount = 3;

struct Ring {
    double diameter = 0;
    double strokeOpacity = 0;
    double scale = 1;
    bool operator==(const Ring&) const = default;
};
QList<Ring> rings(double level);
// The rings show fully above a level of 0.04, faintly at or below it.
double ringsOpacity(double level);
double glowOpacity(double level);
double stageOrbScale(double level);
// The stage orb's scale against its scale at rest.
double stageOrbSwell(double level);
double sideOrbScale(double scale, double level);
double sideShadowOpacity(double level);

// The orb shows work only for the status "Thinking…" written with the
// ellipsis character.
bool working(const std::optional<QString>& status);
// The orb nods while talk mode is on and the answer is quieter than 0.05.
bool nodding(bool talking, double level);

// The stage's caption: what the AI says, or else its status line.
struct StageCaption {
    bool spoken = false;
    QString text;
    bool operator==(const StageCaption&) const = default;
};
StageCaption stageCaption(const QString& caption, const std::optional<QString>& status);
// The caption line alone: what the AI says, else the status, else
// "Listening".
QString captionLine(const QString& caption, const std::optional<QString>& status);
// "You: " and what the user said, or empty.
QString youLine(const QString& you);

struct Button {
    bool available = true;
    QString symbol;
    bool pearlFace = false;
    QColor face;
    QColor icon;
    QString help;
    QString accessibleLabel;
    bool operator==(const Button&) const = default;
};
// The composer's talk button, or the dimmed mark when talk mode cannot be
// used (an empty reason selects the mark too).
Button button(bool talking, const std::optional<QString>& unavailable);

}  // namespace talk

// The talk views' colours, sizes, fonts, motions and texts, for QML.
class TalkLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ringColour MEMBER ringColour_ CONSTANT)
    Q_PROPERTY(QColor glowColour MEMBER glowColour_ CONSTANT)
    Q_PROPERTY(QColor iconLight MEMBER iconLight_ CONSTANT)
    Q_PROPERTY(QColor iconDark MEMBER iconDark_ CONSTANT)
    Q_PROPERTY(double stageSpacing MEMBER stageSpacing_ CONSTANT)
    Q_PROPERTY(double orbAreaHeight MEMBER orbAreaHeight_ CONSTANT)
    Q_PROPERTY(double ringWidth MEMBER ringWidth_ CONSTANT)
    Q_PROPERTY(double glowDiameter MEMBER glowDiameter_ CONSTANT)
    Q_PROPERTY(double glowFrom MEMBER glowFrom_ CONSTANT)
    Q_PROPERTY(double glowTo MEMBER glowTo_ CONSTANT)
    Q_PROPERTY(Motion levelMotion READ levelMotion CONSTANT)
    Q_PROPERTY(double captionSpacing MEMBER captionSpacing_ CONSTANT)
    Q_PROPERTY(double captionsMostWidth MEMBER captionsMostWidth_ CONSTANT)
    Q_PROPERTY(Motion captionMotion READ captionMotion CONSTANT)
    Q_PROPERTY(QFont spokenFont READ spokenFont CONSTANT)
    Q_PROPERTY(int spokenLines MEMBER spokenLines_ CONSTANT)
    Q_PROPERTY(QFont statusFont READ statusFont CONSTANT)
    Q_PROPERTY(QFont youFont READ youFont CONSTANT)
    Q_PROPERTY(int youLines MEMBER youLines_ CONSTANT)
    Q_PROPERTY(QString endLabel READ endLabel CONSTANT)
    Q_PROPERTY(QString endSymbol READ endSymbol CONSTANT)
    Q_PROPERTY(double sideSpacing MEMBER sideSpacing_ CONSTANT)
    Q_PROPERTY(double sideFrameWidth MEMBER sideFrameWidth_ CONSTANT)
    Q_PROPERTY(double sideFrameHeight MEMBER sideFrameHeight_ CONSTANT)
    Q_PROPERTY(double sideShadowRadius MEMBER sideShadowRadius_ CONSTANT)
    Q_PROPERTY(double sideCaptionWidth MEMBER sideCaptionWidth_ CONSTANT)
    Q_PROPERTY(QFont captionFont READ captionFont CONSTANT)
    Q_PROPERTY(int captionLines MEMBER captionLines_ CONSTANT)
    Q_PROPERTY(double buttonSide MEMBER buttonSide_ CONSTANT)
    Q_PROPERTY(QFont buttonSymbolFont READ buttonSymbolFont CONSTANT)
    Q_PROPERTY(double markOpacity MEMBER markOpacity_ CONSTANT)
    Q_PROPERTY(Motion hoverMotion READ hoverMotion CONSTANT)
    Q_PROPERTY(QFont tipFont READ tipFont CONSTANT)
    Q_PROPERTY(double tipPaddingH MEMBER tipPaddingH_ CONSTANT)
    Q_PROPERTY(double tipPaddingV MEMBER tipPaddingV_ CONSTANT)
    Q_PROPERTY(double tipRise MEMBER tipRise_ CONSTANT)
    Q_PROPERTY(double tipFromScale MEMBER tipFromScale_ CONSTANT)

public:
    explicit TalkLooks(QObject* parent = nullptr) : QObject(parent) {}

    static Motion levelMotion();
    static Motion captionMotion();
    static QFont spokenFont();
    static QFont statusFont();
    static QFont youFont();
    static QString endLabel();
    static QString endSymbol();
    static QFont captionFont();
    static QFont buttonSymbolFont();
    static Motion hoverMotion();
    static QFont tipFont();

    // [{diameter, strokeOpacity, scale}], the innermost first.
    Q_INVOKABLE static QVariantList rings(double level);
    Q_INVOKABLE static double ringsOpacity(double level) { return talk::ringsOpacity(level); }
    Q_INVOKABLE static double glowOpacity(double level) { return talk::glowOpacity(level); }
    Q_INVOKABLE static double stageOrbScale(double level) { return talk::stageOrbScale(level); }
    Q_INVOKABLE static double stageOrbSwell(double level) { return talk::stageOrbSwell(level); }
    Q_INVOKABLE static double sideOrbScale(double scale, double level) { return talk::sideOrbScale(scale, level); }
    Q_INVOKABLE static double sideShadowOpacity(double level) { return talk::sideShadowOpacity(level); }
    // {available, symbol, pearlFace, face, icon, help, accessibleLabel}; an
    // undefined `unavailable` is the button form.
    Q_INVOKABLE static QVariantMap button(bool talking, const QVariant& unavailable);

private:
    QColor ringColour_{221, 232, 250};
    QColor glowColour_{200, 216, 246};
    QColor iconLight_{221, 230, 245};
    QColor iconDark_{32, 35, 44};
    double stageSpacing_ = 14;
    double orbAreaHeight_ = 150;
    double ringWidth_ = 1.5;
    double glowDiameter_ = 180;
    double glowFrom_ = 20;
    double glowTo_ = 90;
    double captionSpacing_ = 5;
    double captionsMostWidth_ = 520;
    int spokenLines_ = 3;
    int youLines_ = 2;
    double sideSpacing_ = 8;
    double sideFrameWidth_ = 90;
    double sideFrameHeight_ = 82;
    double sideShadowRadius_ = 14;
    double sideCaptionWidth_ = 170;
    int captionLines_ = 5;
    double buttonSide_ = 28;
    double markOpacity_ = 0.35;
    double tipPaddingH_ = 8;
    double tipPaddingV_ = 4;
    double tipRise_ = 30;
    double tipFromScale_ = 0.9;
};
