#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/UpdateInfo.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Everything the update bar draws for one `UpdateInfo`, embedded in another
// surface or as a card of its own: the mark, the title, the release notes
// or the progress track, and at most one button.
class UpdateBarLook {
    Q_GADGET
    QML_VALUE_TYPE(updatebarlook)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool embedded MEMBER embedded)
    Q_PROPERTY(double paddingH MEMBER paddingH)
    Q_PROPERTY(double paddingV MEMBER paddingV)
    Q_PROPERTY(QColor cardFill MEMBER cardFill)
    Q_PROPERTY(QColor cardStroke MEMBER cardStroke)
    Q_PROPERTY(QString markSymbol MEMBER markSymbol)
    Q_PROPERTY(bool orbWorking MEMBER orbWorking)
    Q_PROPERTY(bool orbHasUnseenResults MEMBER orbHasUnseenResults)
    Q_PROPERTY(bool showsTrack MEMBER showsTrack)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString firstNote MEMBER firstNote)
    Q_PROPERTY(QString moreNotes MEMBER moreNotes)
    Q_PROPERTY(QVariantList noteRows MEMBER noteRows)
    Q_PROPERTY(int action READ actionKind)
    Q_PROPERTY(QString actionText MEMBER actionText)
    Q_PROPERTY(QString actionHelp MEMBER actionHelp)

public:
    // The button at the end of the row. QML reads it as its number
    // (`UpdateBarLooks.actionInstall`).
    enum class Action {
        none,
        // "Update" or "Try again": calls install.
        install,
        // The close mark once updated: calls dismiss.
        dismiss,
    };

    // The most release notes the card lists.
    static constexpr int listedNotes = 12;

    QString title;
    bool embedded = false;
    double paddingH = 12;
    double paddingV = 9;
    QColor cardFill;
    QColor cardStroke;
    // The free-standing bar's mark: "checkmark" once updated, else
    // "arrow.down".
    QString markSymbol;
    // The embedded bar's mascot.
    bool orbWorking = false;
    bool orbHasUnseenResults = false;
    bool showsTrack = false;
    double progress = 0;
    // Embedded, once updated: the first note and "+N more — open Helvane".
    QString firstNote;
    QString moreNotes;
    // The card, once updated: a row per note, at most twelve, each
    // {id "n<i>", depth 1, symbol, head, detail}.
    QVariantList noteRows;
    Action action = Action::none;
    QString actionText;
    QString actionHelp;

    int actionKind() const { return int(action); }

    static UpdateBarLook of(const UpdateInfo& info, bool embedded);

    bool operator==(const UpdateBarLook&) const = default;
};

// What the update bar's view reads besides its look: the fonts, colours,
// sizes and timings of the row, and the numbers of its actions.
class UpdateBarLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int actionNone READ actionNone CONSTANT)
    Q_PROPERTY(int actionInstall READ actionInstall CONSTANT)
    Q_PROPERTY(int actionDismiss READ actionDismiss CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(QColor glow READ glow CONSTANT)
    Q_PROPERTY(QColor markGlow READ markGlow CONSTANT)
    Q_PROPERTY(QColor fillGlow READ fillGlow CONSTANT)
    Q_PROPERTY(QColor buttonGlow READ buttonGlow CONSTANT)
    Q_PROPERTY(QColor trackFill READ trackFill CONSTANT)
    Q_PROPERTY(QColor noteAvatarFill READ noteAvatarFill CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont markFont READ markFont CONSTANT)
    Q_PROPERTY(QFont firstNoteFont READ firstNoteFont CONSTANT)
    Q_PROPERTY(QFont moreNotesFont READ moreNotesFont CONSTANT)
    Q_PROPERTY(QFont noteSymbolFont READ noteSymbolFont CONSTANT)
    Q_PROPERTY(QFont noteHeadFont READ noteHeadFont CONSTANT)
    Q_PROPERTY(QFont noteDetailFont READ noteDetailFont CONSTANT)
    Q_PROPERTY(QFont buttonFont READ buttonFont CONSTANT)
    Q_PROPERTY(QFont closeFont READ closeFont CONSTANT)

public:
    using QObject::QObject;

    static int actionNone() { return int(UpdateBarLook::Action::none); }
    static int actionInstall() { return int(UpdateBarLook::Action::install); }
    static int actionDismiss() { return int(UpdateBarLook::Action::dismiss); }
    // The spoken name of the close mark.
    static QString closeLabel();
    // The bluish glow (#C8D8F6) at the opacities of the mark, the fill and
    // the button.
    static QColor glow();
    static QColor markGlow();
    static QColor fillGlow();
    static QColor buttonGlow();
    static QColor trackFill();
    static QColor noteAvatarFill();
    static QFont titleFont();
    static QFont markFont();
    static QFont firstNoteFont();
    static QFont moreNotesFont();
    static QFont noteSymbolFont();
    static QFont noteHeadFont();
    static QFont noteDetailFont();
    static QFont buttonFont();
    static QFont closeFont();
    // The fill's width follows the progress over 0.25 s and the title's
    // figures roll over 0.2 s, both easing out; neither moves under reduced
    // motion or in a still picture.
    // The look of an `UpdateInfo` held in a variant, as a host's view
    // passes it on.
    Q_INVOKABLE static UpdateBarLook look(const QVariant& info, bool embedded);
    Q_INVOKABLE static Motion fillMotion(bool still);
    Q_INVOKABLE static Motion titleMotion(bool still);

    // The fill of a track `width` wide for the look's progress.
    Q_INVOKABLE static double fillWidth(double progress, double width);
};
