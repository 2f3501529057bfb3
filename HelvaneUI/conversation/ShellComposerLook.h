#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The notch shell's composer row: which form its field takes, its Stop and
// Send group, the listening ring round the row and the glow of "Listening…",
// from the store's voice and turn state. Levels are used as given.
namespace shellcomposer {

enum class FieldForm {
    // Dictation listens and nothing is heard or written yet.
    listening,
    // Dictation listens and has heard words: the dictated line.
    dictating,
    field
};
FieldForm fieldForm(bool listening, const QString& transcript, const QString& draft);

// Nothing to send: the draft is only white space and line breaks, and
// nothing is attached.
bool empty(const QString& draft, qsizetype attachments);

struct Send {
    // Only the big Stop shows (it takes Escape).
    bool bigStopAlone = false;
    bool smallStop = false;
    QString symbol;
    bool enabled = false;
    // The faint face with the muted symbol, else the light face.
    bool faint = true;
    QString help;
    bool operator==(const Send&) const = default;
};
struct SendState {
    bool empty = true;
    bool turnInFlight = false;
    bool canStop = false;
    bool listening = false;
    bool statusQuery = false;
    bool sendAvailable = true;
};
Send send(const SendState& state);

struct Ring {
    double opacity = 0;
    double width = 1;
    double glowOpacity = 0;
    double glowRadius = 5;
    bool operator==(const Ring&) const = default;
};
Ring ring(bool listening, double level);

struct Glow {
    double opacity = 0;
    double radius = 0;
    bool operator==(const Glow&) const = default;
};
// The shadow under "Listening…".
Glow listeningGlow(double level);

}  // namespace shellcomposer

// The shell row's colours, sizes, fonts and texts, for QML.
class ShellComposerLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double stackSpacing MEMBER stackSpacing_ CONSTANT)
    Q_PROPERTY(double rowHeight MEMBER rowHeight_ CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(double rowLeading MEMBER rowLeading_ CONSTANT)
    Q_PROPERTY(double rowTrailing MEMBER rowTrailing_ CONSTANT)
    Q_PROPERTY(double rowRadius MEMBER rowRadius_ CONSTANT)
    Q_PROPERTY(QColor rowFace MEMBER rowFace_ CONSTANT)
    Q_PROPERTY(QColor rowStroke MEMBER rowStroke_ CONSTANT)
    Q_PROPERTY(double rowStrokeWidth MEMBER rowStrokeWidth_ CONSTANT)
    Q_PROPERTY(QColor iconLight MEMBER iconLight_ CONSTANT)
    Q_PROPERTY(QColor ringColour MEMBER ringColour_ CONSTANT)
    Q_PROPERTY(QColor glowColour MEMBER glowColour_ CONSTANT)
    Q_PROPERTY(QColor lightFace MEMBER lightFace_ CONSTANT)
    Q_PROPERTY(QColor darkSymbol MEMBER darkSymbol_ CONSTANT)
    Q_PROPERTY(QColor faintFace MEMBER faintFace_ CONSTANT)
    Q_PROPERTY(QColor smallStopFace MEMBER smallStopFace_ CONSTANT)
    Q_PROPERTY(Motion ringMotion READ ringMotion CONSTANT)
    Q_PROPERTY(QString plusSymbol READ plusSymbol CONSTANT)
    Q_PROPERTY(QFont plusFont READ plusFont CONSTANT)
    Q_PROPERTY(double plusSide MEMBER plusSide_ CONSTANT)
    Q_PROPERTY(QString plusLabel READ plusLabel CONSTANT)
    Q_PROPERTY(QString projectSection READ projectSection CONSTANT)
    Q_PROPERTY(QString aiSettingsTitle READ aiSettingsTitle CONSTANT)
    Q_PROPERTY(QString repositoryStatusTitle READ repositoryStatusTitle CONSTANT)
    Q_PROPERTY(QString listeningText READ listeningText CONSTANT)
    Q_PROPERTY(QFont listeningFont READ listeningFont CONSTANT)
    Q_PROPERTY(double lineLeast MEMBER lineLeast_ CONSTANT)
    Q_PROPERTY(double shimmerWidth MEMBER shimmerWidth_ CONSTANT)
    Q_PROPERTY(QString dictatedLabel READ dictatedLabel CONSTANT)
    Q_PROPERTY(double fieldFontSize MEMBER fieldFontSize_ CONSTANT)
    Q_PROPERTY(double fieldLeast MEMBER fieldLeast_ CONSTANT)
    Q_PROPERTY(QString stopSymbol READ stopSymbol CONSTANT)
    Q_PROPERTY(QString stopLabel READ stopLabel CONSTANT)
    Q_PROPERTY(QString bigStopHelp READ bigStopHelp CONSTANT)
    Q_PROPERTY(QString smallStopHelp READ smallStopHelp CONSTANT)
    Q_PROPERTY(double bigStopSide MEMBER bigStopSide_ CONSTANT)
    Q_PROPERTY(double bigStopSymbol MEMBER bigStopSymbol_ CONSTANT)
    Q_PROPERTY(double bigStopRadius MEMBER bigStopRadius_ CONSTANT)
    Q_PROPERTY(double smallStopSide MEMBER smallStopSide_ CONSTANT)
    Q_PROPERTY(double smallStopSymbol MEMBER smallStopSymbol_ CONSTANT)
    Q_PROPERTY(double smallStopRadius MEMBER smallStopRadius_ CONSTANT)
    Q_PROPERTY(double sendSide MEMBER sendSide_ CONSTANT)
    Q_PROPERTY(double sendSymbol MEMBER sendSymbol_ CONSTANT)
    Q_PROPERTY(double sendRadius MEMBER sendRadius_ CONSTANT)
    Q_PROPERTY(double menuGap MEMBER menuGap_ CONSTANT)

public:
    explicit ShellComposerLooks(QObject* parent = nullptr) : QObject(parent) {}

    static Motion ringMotion();
    static QString plusSymbol();
    static QFont plusFont();
    static QString plusLabel();
    static QString projectSection();
    static QString aiSettingsTitle();
    static QString repositoryStatusTitle();
    static QString listeningText();
    static QFont listeningFont();
    static QString dictatedLabel();
    static QString stopSymbol();
    static QString stopLabel();
    static QString bigStopHelp();
    static QString smallStopHelp();

    // {opacity, width, glowOpacity, glowRadius}.
    Q_INVOKABLE static QVariantMap ring(bool listening, double level);
    // {opacity, radius, colour}: the colour is the ring's at that opacity.
    Q_INVOKABLE static QVariantMap listeningGlow(double level);

private:
    double stackSpacing_ = 6;
    double rowHeight_ = 40;
    double rowSpacing_ = 8;
    double rowLeading_ = 10;
    double rowTrailing_ = 6;
    double rowRadius_ = 12;
    QColor rowFace_{20, 20, 22};
    QColor rowStroke_ = QColor::fromRgbF(1, 1, 1, 0.07F);
    double rowStrokeWidth_ = 0.75;
    QColor iconLight_{221, 230, 245};
    QColor ringColour_{221, 232, 250};
    QColor glowColour_{200, 216, 246};
    QColor lightFace_{242, 242, 244};
    QColor darkSymbol_{11, 11, 12};
    QColor faintFace_ = QColor::fromRgbF(1, 1, 1, 0.08F);
    QColor smallStopFace_ = QColor::fromRgbF(1, 1, 1, 0.1F);
    double plusSide_ = 24;
    double lineLeast_ = 20;
    double shimmerWidth_ = 90;
    double fieldFontSize_ = 13.5;
    double fieldLeast_ = 70;
    double bigStopSide_ = 28;
    double bigStopSymbol_ = 10;
    double bigStopRadius_ = 8;
    double smallStopSide_ = 24;
    double smallStopSymbol_ = 9;
    double smallStopRadius_ = 7;
    double sendSide_ = 28;
    double sendSymbol_ = 12;
    double sendRadius_ = 8;
    double menuGap_ = 6;
};
