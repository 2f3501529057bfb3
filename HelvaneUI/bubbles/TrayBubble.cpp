/*
 * Works out the file tray's numbers, texts and file lists from the arguments alone, apart from one
 * height kept for the whole process. File lists arrive oldest first, so the last entry is the
 * newest, and the fan, the grid and the dragged file all rely on that order.
 */
#include "HelvaneUI/bubbles/TrayBubble.h"

using namespace Qt::StringLiterals;

namespace {

// Function-local static, so the height is set to its default on first use and does not depend on
// static initialisation order in other sources.
double& storedPanelHeight() {
    static double height = TrayBubble::defaultPanelHeight;
    return height;
}

QString filesCount(qsizetype files) {
    return QString::number(files) + (files == 1 ? u" file"_s : u" files"_s);
}

}  // namespace

double TrayBubble::panelHeight() {
    return storedPanelHeight();
}

void TrayBubble::setPanelHeight(double height) {
    if (storedPanelHeight() == height) {
        return;
    }
    // Stored before the signal goes out, so a listener that reads the height back gets the new
    // one. The cast holds because the notifier is created as a TrayPanelHeightNotifier.
    storedPanelHeight() = height;
    emit static_cast<TrayPanelHeightNotifier&>(panelHeightNotifier()).changed();
}

QObject& TrayBubble::panelHeightNotifier() {
    static TrayPanelHeightNotifier notifier;
    return notifier;
}

TrayBubble::Progress TrayBubble::progress(double appear, double open, bool targeted, double hovering,
                                          const std::optional<TrayOverride::Values>& pinned) {
    if (pinned) {
        return {pinned->appear, pinned->open, pinned->targeted};
    }
    return {appear, open, targeted ? 1.0 : hovering};
}

QString TrayBubble::accessibleLabel(qsizetype files) {
    return u"File tray, "_s + filesCount(files);
}

QString TrayBubble::faceTooltip(qsizetype files) {
    return files >= 1 ? filesCount(files) + u" — open the tray"_s : emptyInvitation();
}

QString TrayBubble::emptyInvitation() {
    return u"Drop files here to keep them at hand"_s;
}

// With files a to e, three are shown and d runs -2, -1, 0: c turns -12° at (-6, 3), d -3° at (-3,
// 1.5), e 6° at (0, 0). An empty list gives no cards.
QList<TrayBubble::FanCard> TrayBubble::fan(const QStringList& files) {
    const qsizetype shown = std::min(files.size(), fannedAtMost);
    const qsizetype last = shown - 1;
    const double lean = files.size() == 1 ? 0 : 6;
    QList<FanCard> cards;
    for (qsizetype i = 0; i < shown; ++i) {
        const double d = double(i - last);
        cards.append({files.at(files.size() - shown + i), lean + 9 * d, QPointF(3 * d, -1.5 * d)});
    }
    return cards;
}

QStringList TrayBubble::gridFiles(const QStringList& files, bool still) {
    QStringList newestFirst(files.crbegin(), files.crend());
    // Cut after the reversal, so the oldest files are the ones dropped.
    if (still && newestFirst.size() > stillGridAtMost) {
        newestFirst.resize(stillGridAtMost);
    }
    return newestFirst;
}

QString TrayBubble::newest(const QStringList& files) {
    return files.isEmpty() ? QString() : files.last();
}
