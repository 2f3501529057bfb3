/*
 * Answers the views' questions about words, sizes, colours and motions from the arguments alone,
 * without state of its own. Releases reach the views as maps built by notesList, and notesTitle
 * reads the version back from such a map, so the key names must agree. UpdateNotchModel also calls
 * contentTop and notesList, which keeps the outline it computes in step with where the content
 * starts.
 */
#include "Cuewell/updater/views/UpdateNotchLook.h"

#include "Cuewell/prompter/views/PanelLook.h"
#include "Cuewell/updater/views/NotchTexts.h"
#include "HelvaneUI/foundation/ShellMotion.h"

#include <QVariantMap>

#include <algorithm>

namespace {

// Equals the shoulders UpdateNotchModel.cpp adds to its widths; backRow takes them off again, so
// both must change together.
constexpr double notchShoulders = 28;
constexpr double islandPill = 36;
constexpr double islandContentTop = 16;
constexpr double belowHousing = 8;

}  // namespace

QString UpdateNotchLook::updateText() {
    return notchtexts::update();
}

QString UpdateNotchLook::laterText() {
    return notchtexts::later();
}

QString UpdateNotchLook::backSoonText() {
    return notchtexts::backSoon();
}

QString UpdateNotchLook::backText() {
    return notchtexts::back();
}

QString UpdateNotchLook::okText() {
    return notchtexts::ok();
}

QString UpdateNotchLook::allNotesTitle() {
    return notchtexts::whatsNew();
}

QString UpdateNotchLook::readyTitle(const QString& version) {
    return notchtexts::readyTitle(version);
}

QString UpdateNotchLook::readySubtitle(const QStringList& notes) {
    return notes.isEmpty() ? notchtexts::readyFallback() : notes.constFirst();
}

QString UpdateNotchLook::installingText(const QString& version) {
    return notchtexts::installing(version);
}

QString UpdateNotchLook::notesTitle(const QVariantList& notes) {
    // An empty list also falls through to the plain title.
    if (notes.size() == 1) {
        return notchtexts::whatsNewIn(notes.constFirst().toMap().value(QStringLiteral("version")).toString());
    }
    return notchtexts::whatsNew();
}

bool UpdateNotchLook::notesHeadings(const QVariantList& notes) {
    return notes.size() > 1;
}

double UpdateNotchLook::listViewHeight(double listHeight) {
    return std::min(listHeight, tallestList);
}

bool UpdateNotchLook::listFades(double listHeight) {
    // A list of exactly 340 still shows whole, so it has no fade.
    return listHeight > tallestList;
}

double UpdateNotchLook::contentTop(double top, bool island) {
    // The island ignores top; elsewhere a top of 32 starts the content at 40.
    return island ? islandContentTop : top + belowHousing;
}

QSizeF UpdateNotchLook::backRow(QSizeF shape, double top, bool island) {
    if (island) {
        return {shape.width(), islandPill};
    }
    // With a 190 notch the back shape is 402 wide, leaving a row of 374. A shape narrower than the
    // shoulders gives zero, not a negative width.
    return {std::max(0.0, shape.width() - notchShoulders), top};
}

QColor UpdateNotchLook::face() {
    return PanelLook::fill();
}

QColor UpdateNotchLook::rim(bool island) {
    return island ? PanelLook::islandRim() : QColor(Qt::transparent);
}

Motion UpdateNotchLook::shapeMotion(bool open, bool reduceMotion) {
    // Tested first, so closing moves the same with or without reduced motion.
    if (!open) {
        return ShellMotion::close();
    }
    return reduceMotion ? PanelLook::sizeMotion() : Motion::spring(0.46, 0.76);
}

Motion UpdateNotchLook::contentMotion(bool shown, bool open) {
    // An entering page takes this curve whatever open says; open only tells apart the two ways of
    // leaving.
    if (shown) {
        return Motion::curve(0, 0, 0.58, 1, 0.22, 0.1);
    }
    if (!open) {
        return Motion::easeOut(0.12);
    }
    return Motion::curve(0.42, 0, 1, 1, 0.1);
}

QVariantList UpdateNotchLook::notesList(const QList<ReleaseNotes>& notes) {
    QVariantList list;
    for (const ReleaseNotes& release : notes) {
        list.append(
            QVariantMap{{QStringLiteral("version"), release.version}, {QStringLiteral("lines"), release.lines}});
    }
    return list;
}

QVariantList UpdateNotchLook::allNotes() {
    return notesList(ReleaseNotes::read());
}

QUrl UpdateNotchLook::allNotesView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/updater/views/AllNotesView.qml"));
}
