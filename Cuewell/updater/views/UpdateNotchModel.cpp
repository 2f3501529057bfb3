/*
 * Turns the page to show into an outline size and an open flag, and signals each real change to
 * the view. The view's height reports come back through report, are kept by page kind, and replace
 * the fallback heights the next time size runs. leave closes the outline but keeps the page and
 * its payload, so the fading content still has its words.
 */
#include "Cuewell/updater/views/UpdateNotchModel.h"

#include "Cuewell/updater/views/UpdateNotchLook.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// The back page's two bands beside the housing, the notch outline's two
// shoulders, and the island's fixed pills.
constexpr double backBands = 184;
constexpr double shoulders = 28;
constexpr QSizeF closedIsland(180, 36);
constexpr QSizeF backIsland(190, 36);

struct PageFrame {
    double width;
    double fallbackHeight;
    double bottom;
};

// Content width plus 20 points each side, the content's height before it
// is measured, and the margin under it.
PageFrame frameOf(UpdateNotchPage::Kind kind) {
    switch (kind) {
    case UpdateNotchPage::Kind::ready:
        // The width is UpdateNotchLook::readyWidth, 390, plus 40; the other two pages follow their
        // own constants there in the same way.
        return {430, 90, 16};
    case UpdateNotchPage::Kind::installing:
        return {330, 40, 14};
    case UpdateNotchPage::Kind::notes:
        return {480, 200, 18};
    case UpdateNotchPage::Kind::back:
        break;
    }
    return {0, 0, 0};
}

}  // namespace

// closedSize() reads screen_, so screen_ must stay declared before shape_.
UpdateNotchModel::UpdateNotchModel(Screen screen, QObject* parent)
    : QObject(parent), screen_(screen), shape_(closedSize()) {}

QVariantList UpdateNotchModel::notes() const {
    return UpdateNotchLook::notesList(notes_);
}

QSizeF UpdateNotchModel::closedSize() const {
    return screen_.island ? closedIsland : QSizeF(screen_.notchWidth + shoulders, screen_.housed ? screen_.top : 0);
}

double UpdateNotchModel::height(Page::Kind kind, double fallback) const {
    // Keyed by kind, not by page: a new page starts from the height last reported for its kind.
    return heights_.value(static_cast<int>(kind), fallback);
}

QSizeF UpdateNotchModel::size(const Page& page) const {
    if (page.kind == Page::Kind::back) {
        return screen_.island ? backIsland : QSizeF(screen_.notchWidth + backBands + shoulders, screen_.top);
    }
    const PageFrame frame = frameOf(page.kind);
    const double extra = screen_.island ? 0 : shoulders;
    const double contentTop = UpdateNotchLook::contentTop(screen_.top, screen_.island);
    double content = height(page.kind, frame.fallbackHeight);
    if (page.kind == Page::Kind::notes) {
        // Caps the content alone; with a top of 24 the outline reaches 32 + 420 + 18 = 470, within
        // the 560 window.
        content = std::min(content, tallestNotes);
    }
    // An unmeasured ready page under a top of 32 is 458 by 40 + 90 + 16 = 146.
    return {frame.width + extra, contentTop + content + frame.bottom};
}

void UpdateNotchModel::go(const Page& page) {
    setPage(page);
    setOpen(true);
    setShape(size(page));
}

void UpdateNotchModel::measured(double height, const Page& page) {
    const int kind = page.number();
    // A kind without a height counts as 0, so a first report of 0.5 or less leaves the fallback in
    // use.
    if (std::abs(height - heights_.value(kind, 0)) <= heightSlack) {
        return;
    }
    heights_.insert(kind, height);
    const QPointer<UpdateNotchModel> self(this);
    // Queued so the outline does not change inside the view's own report; by then the page may
    // have changed or closed, hence the checks.
    QMetaObject::invokeMethod(
        this,
        [self, page] {
            if (self && self->open_ && self->page_ == page) {
                self->setShape(self->size(page));
            }
        },
        Qt::QueuedConnection);
}

void UpdateNotchModel::leave() {
    // Clearing open first also stops a queued refit from growing the closing outline again.
    setOpen(false);
    setShape(closedSize());
}

void UpdateNotchModel::report(double height, int kind) {
    if (page_ && page_->number() == kind) {
        measured(height, *page_);
        return;
    }
    // A page that is fading out still lays out; its height is kept for the
    // next time it shows.
    if (kind >= 0 && std::abs(height - heights_.value(kind, 0)) > heightSlack) {
        heights_.insert(kind, height);
    }
}

void UpdateNotchModel::update() const {
    onUpdate();
}

void UpdateNotchModel::close() const {
    onClose();
}

void UpdateNotchModel::setPage(const Page& page) {
    // Before the first page page_ is empty and equals no page, so that one always goes through.
    if (page_ == page) {
        return;
    }
    page_ = page;
    // The payload is stored before the signal, since the view's properties are read again on it.
    switch (page.kind) {
    case Page::Kind::ready:
        ready_ = page.release;
        break;
    case Page::Kind::installing:
        installing_ = page.version;
        break;
    case Page::Kind::notes:
        notes_ = page.notes;
        break;
    case Page::Kind::back:
        break;
    }
    emit pageChanged();
}

void UpdateNotchModel::setShape(QSizeF shape) {
    if (shape_ == shape) {
        return;
    }
    shape_ = shape;
    emit shapeChanged();
}

void UpdateNotchModel::setOpen(bool open) {
    if (open_ == open) {
        return;
    }
    open_ = open;
    emit openChanged();
}
