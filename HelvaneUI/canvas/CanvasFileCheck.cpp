/*
 * Filters the paths of a files block on a worker thread and publishes those that may be shown. A
 * changed block or context starts a check, which lowers `checked` until the answer fills `kept_`;
 * opening accepts only strings found in that list.
 */
#include "CanvasFileCheck.h"

#include "HelvaneKit/canvas/CanvasPaths.h"

#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

CanvasFileCheck::CanvasFileCheck(QObject* parent) : QObject(parent) {}

void CanvasFileCheck::setBlock(const CanvasBlockValue& block) {
    if (block == block_) {
        return;
    }
    block_ = block;
    emit pathsChanged();
    check();
}

void CanvasFileCheck::setContext(const CanvasContext& context) {
    // Contexts compare by their shared data, so one built anew with the same roots runs the check
    // again.
    if (context == context_) {
        return;
    }
    context_ = context;
    emit contextChanged();
    check();
}

QString CanvasFileCheck::emptyText() {
    return QStringLiteral("No matching files on this computer.");
}

QStringList CanvasFileCheck::keep(const QStringList& paths, const QStringList& allowedRoots) {
    QStringList kept;
    for (const QString& path : paths) {
        if (!path.startsWith(u'/')) {
            continue;
        }
        // Nothing outside the roots by its text is ever looked at; the
        // confinement then resolves links and tests that the path exists.
        const QString clean = QDir::cleanPath(path);
        // The cleaned text has its `..` steps folded: under the root /home/a, /home/a/../b is
        // compared as /home/b and dropped.
        const bool named = std::any_of(allowedRoots.begin(), allowedRoots.end(),
                                       [&](const QString& root) { return CanvasPaths::inside(clean, root); });
        if (!named) {
            continue;
        }
        // The resolved path is kept in place of the given one, so `open` must be called with a
        // string from `kept`.
        const platform::Result<QString> real = CanvasPaths::confine(path, allowedRoots);
        if (real.ok()) {
            kept.append(real.value());
        }
    }
    return kept;
}

void CanvasFileCheck::check() {
    // A block of another kind yields no paths; the check still runs and ends with an empty list.
    const auto* files = block_.block().as<canvasblocks::Files>();
    const QStringList paths = files ? files->paths : QStringList();
    const QStringList roots = context_.allowedRoots();
    if (checked_) {
        checked_ = false;
        emit checkedChanged();
    }
    // A check still running for older paths is superseded: its answer is
    // dropped when it arrives.
    watcher_.disconnect(this);
    const quint64 generation = ++generation_;
    auto* watcher = &watcher_;
    // The worker gets its own copies of both lists and touches no member of this object.
    watcher->setFuture(QtConcurrent::run([paths, roots] { return keep(paths, roots); }));
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, generation] {
        if (generation != generation_) {
            return;
        }
        kept_ = watcher_.result();
        checked_ = true;
        emit checkedChanged();
    });
}

void CanvasFileCheck::open(const QString& path) const {
    if (!kept_.contains(path)) {
        return;
    }
    const CanvasProvider& provider = context_.provider();
    if (provider.openFile) {
        provider.openFile(path);
    }
}
