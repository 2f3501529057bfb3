#pragma once

#include "HelvaneUI/bubbles/TrayOverride.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// The file tray's layout and rules: the canvas it is drawn in, the height
// of its opened panel (one value for the whole process, which a host may
// change and every tray follows at its next layout), the three progress
// values it hands the liquid neck, its texts, the fanned cards of its face
// and the files its panel lists. The view is TrayBubble.qml.
class TrayBubble {
public:
    TrayBubble() = delete;

    static constexpr QSizeF size{300, 360};
    // A length published for hosts; the tray's drawing does not use it.
    static constexpr double neck = 18;
    static constexpr double defaultPanelHeight = 300;
    // Cards fanned on the face, and files a still picture of the panel lists.
    static constexpr qsizetype fannedAtMost = 3;
    static constexpr qsizetype stillGridAtMost = 4;
    // The stack of cards on the face, whose inscribed circle takes the
    // face's presses; the symbol's box of an empty tray.
    static constexpr double cardStack = 24;
    static constexpr double emptySymbolBox = 15;

    static double panelHeight();
    static void setPanelHeight(double height);
    // Tells when the panel's height changes, whoever changed it.
    static QObject& panelHeightNotifier();

    // What the tray hands the liquid neck: an installed override pins all
    // three; otherwise the host's `appear`, `open` (its flag as 1 or 0, on
    // its way when the host gives it a motion), and the
    // glow of the host's `targeted` or of a drag hovering (`hovering`, 0
    // to 1 as its spring moves).
    struct Progress {
        double appear = 0;
        double open = 0;
        double targeted = 0;
        bool operator==(const Progress&) const = default;
    };
    static Progress progress(double appear, double open, bool targeted, double hovering,
                             const std::optional<TrayOverride::Values>& pinned);

    // "File tray, 1 file", "File tray, 3 files".
    static QString accessibleLabel(qsizetype files);
    // "2 files — open the tray", or the invitation to drop files.
    static QString faceTooltip(qsizetype files);
    static QString emptyInvitation();

    // One card of the face's fan: the newest files, the oldest of them
    // first; the newest leans 6° (upright when it is the only one), each
    // card under it 9° less and moved 3 points left and 1.5 down.
    struct FanCard {
        QString path;
        double rotation = 0;
        QPointF offset;
        bool operator==(const FanCard&) const = default;
    };
    static QList<FanCard> fan(const QStringList& files);
    // The panel's files, newest first; a still picture shows the four newest.
    static QStringList gridFiles(const QStringList& files, bool still);
    // The file a drag of the face carries: the newest; none when empty.
    static QString newest(const QStringList& files);
};

// Tells that the tray's panel height changed.
class TrayPanelHeightNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void changed();
};
