/*
 * Sorts what is dropped on a work into documents, folders and zip archives, and sees each archive
 * through its unpacking. add and unpackListed lead to unpack, which counts the archive in and
 * starts the coroutine open; that waits for the thread pool, updates the work and calls finish,
 * which counts it out. The pool task touches none of the editor's state. The editor and the folder
 * look may be gone when open resumes, so it holds both by QPointer.
 */
#include "Cuewell/works/WorkDocuments.h"

#include "Cuewell/works/Files.h"
#include "Cuewell/works/FolderLook.h"
#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/Works.h"
#include "Platform/pdf/PdfSignature.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include <memory>

using namespace Qt::StringLiterals;

WorkDocuments::WorkDocuments(Works& works, QUuid id, FolderLook& look, QObject* parent)
    : QObject(parent), works_(works), id_(id), look_(look) {}

std::optional<QString> WorkDocuments::refusal(const QString& path) {
    using platform::PdfSignature;
    // Content is asked before the name, so a PDF with another extension passes at once. Files that
    // break out of the switch, unread ones included, are judged by extension alone.
    switch (PdfSignature::of(path)) {
    case PdfSignature::Content::pdf:
        return std::nullopt;
    case PdfSignature::Content::empty:
        if (PdfSignature::namedPdf(path)) {
            return WorkTexts::emptyFile();
        }
        break;
    case PdfSignature::Content::other:
        if (PdfSignature::namedPdf(path)) {
            return WorkTexts::notPdf();
        }
        break;
    case PdfSignature::Content::unread:
        break;
    }
    if (Files::kinds().contains(FolderScan::kindOf(QFileInfo(path).fileName()))) {
        return std::nullopt;
    }
    return WorkTexts::unreadable();
}

bool WorkDocuments::isArchive(const QString& path) {
    return FolderScan::kindOf(QFileInfo(path).fileName()) == u"zip";
}

WorkDocuments::Unpacking WorkDocuments::unpacking(const QString& archive) const {
    // value() gives 0 for an unknown archive without adding an entry. A refused archive being
    // tried again counts as under way, so this test comes first.
    if (underWay_.value(archive) > 0) {
        return Unpacking::underWay;
    }
    return refused_.contains(archive) ? Unpacking::refused : Unpacking::untried;
}

void WorkDocuments::add(const QList<QUrl>& urls) {
    // finish does not let a success replace a refusal, so an old refusal must be cleared here for
    // the new drop's outcome to show.
    if (said_) {
        said_.reset();
        emit changed();
    }
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty()) {
            continue;
        }
        if (isArchive(path)) {
            unpack(path, false);
            continue;
        }
        const QFileInfo info(path);
        // A document package (a bundle folder) is listed like a file.
        if (info.isDir() && !FolderScan::packageKinds().contains(FolderScan::kindOf(info.fileName()))) {
            look_.open(info.absoluteFilePath());
            continue;
        }
        works_.add({url}, id_);
    }
}

void WorkDocuments::unpack(const QString& archive, bool listed) {
    // Both counts rise before changed is emitted, so listeners already see the archive as under
    // way; finish lowers them again.
    ++opening_;
    ++underWay_[archive];
    emit changed();
    open(QPointer<WorkDocuments>(this), works_, id_, QPointer<FolderLook>(&look_), archive, listed);
}

QCoro::Task<platform::Result<UnpackedArchive, UnpackError>> WorkDocuments::unpackInBackground(QString archive) {
    using Outcome = platform::Result<UnpackedArchive, UnpackError>;
    // A future's value must be default-constructible; a result is not.
    auto promise = std::make_shared<QPromise<std::optional<Outcome>>>();
    QFuture<std::optional<Outcome>> future = promise->future();
    promise->start();
    // The task owns a share of the promise and a copy of the path, so it needs nothing from the
    // coroutine's frame.
    QThreadPool::globalInstance()->start([promise, archive] {
        promise->addResult(std::optional<Outcome>(Files::unpack(archive, Files::unpacked())));
        promise->finish();
    });
    const std::optional<Outcome> outcome = co_await future;
    co_return *outcome;
}

// The archive path is taken by value because the coroutine outlives the call that started it.
// works is a plain reference and must outlive the wait.
QCoro::Task<> WorkDocuments::open(QPointer<WorkDocuments> self, Works& works, QUuid id, QPointer<FolderLook> look,
                                  QString archive, bool listed) {
    const QString name = QFileInfo(archive).fileName();
    // Named before it is awaited, so no temporary spans the wait.
    QCoro::Task<platform::Result<UnpackedArchive, UnpackError>> unpacking = unpackInBackground(archive);
    const auto unpacked = co_await std::move(unpacking);
    // The work is looked up after the wait, since it may have been edited or removed meanwhile.
    const std::optional<Work> work = works.find(id);
    const bool stillListed = work && work->files.contains(archive);
    if (listed && !stillListed) {
        // Taken out of the work while it was unpacked: what is in it stays
        // out too, and there is nothing to say.
        if (self) {
            // Without an outcome finish leaves the status line alone, but still lowers the counts
            // and clears a refused mark.
            self->finish(archive, std::nullopt);
        }
        co_return;
    }
    Said said;
    if (unpacked.ok()) {
        const UnpackedArchive& record = unpacked.value();
        // A listed archive gives way to what is in it. The editor may be
        // closed by now; the work still gets its documents.
        if (stillListed) {
            // stillListed is tested rather than listed, so an archive dropped again while the work
            // lists it gives way too.
            works.change(id, [&archive](Work& edited) { edited.files.removeAll(archive); });
        }
        // 40 documents are listed one by one; 41 are offered through their folder.
        if (record.files.size() <= listedAtMost) {
            QList<QUrl> urls;
            for (const QString& file : record.files) {
                urls.append(QUrl::fromLocalFile(file));
            }
            works.add(urls, id);
        } else if (look) {
            look->open(record.folder);
        }
        said = Said{WorkTexts::unpacked(name, int(record.files.size()), record.others), false};
    } else {
        said = Said{Files::trouble(archive, unpacked.error()), true};
    }
    if (self) {
        self->finish(archive, std::move(said));
    }
}

void WorkDocuments::finish(const QString& archive, std::optional<Said> said) {
    if (said && said->bad) {
        refused_.insert(archive);
    } else {
        refused_.remove(archive);
    }
    // The same archive dropped twice counts 2: the first finish leaves 1 and it stays under way,
    // the second removes the entry.
    if (--underWay_[archive] == 0) {
        underWay_.remove(archive);
    }
    // A refused archive of this drop is named nowhere but here: an archive
    // that unpacks after it does not say over it (its documents show in
    // the list).
    if (said && !(said_ && said_->bad && !said->bad)) {
        // A refusal replaces whatever stood here, even an earlier refusal.
        said_ = std::move(said);
    }
    --opening_;
    emit changed();
}

void WorkDocuments::unpackListed() {
    const std::optional<Work> work = works_.find(id_);
    if (!work) {
        return;
    }
    QStringList archives;
    for (const QString& path : work->files) {
        // Refused archives are tried again, while an unreadable one is passed over without a mark.
        // A path listed twice is started once.
        if (isArchive(path) && QFileInfo(path).isReadable() && unpacking(path) != Unpacking::underWay &&
            !archives.contains(path)) {
            archives.append(path);
        }
    }
    if (archives.isEmpty()) {
        return;
    }
    // Cleared only when something will be unpacked, so showing the editor again otherwise keeps
    // the last outcome.
    said_.reset();
    for (const QString& archive : std::as_const(archives)) {
        unpack(archive, true);
    }
}

void WorkDocuments::remove(const QString& path) {
    // An unpacking under way is not stopped; if it began from the list, open finds the path gone
    // and adds nothing.
    works_.change(id_, [&path](Work& work) { work.files.removeAll(path); });
}
