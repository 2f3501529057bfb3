#include "Cuewell/prompter/CallFiles.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/works/DocumentText.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

bool isArchive(const QUrl& file) {
    return QFileInfo(file.fileName()).suffix().toLower() == u"zip";
}

QFuture<CallLibrary> build(const QList<QUrl>& files, qsizetype budget) {
    return QtConcurrent::run([files, budget] { return CallFiles::library(files, budget); });
}

}  // namespace

CallFiles::~CallFiles() {
    reading_.cancel();
}

qsizetype CallFiles::budget() const {
    return PrompterHost::filesWhole ? PrompterHost::filesWhole(facts_.model()) : 260'000;
}

QStringList CallFiles::pages(const QString& path) {
    if (std::optional<QStringList> pdf = DocumentText::asPdf(path)) {
        return *pdf;
    }
    if (PrompterHost::readFile) {
        if (const auto read = PrompterHost::readFile(path); read && !read->isEmpty()) {
            return *read;
        }
    }
    return DocumentText::pages(path);
}

CallLibrary CallFiles::library(const QList<QUrl>& files, qsizetype budget) {
    QList<CallLibrary::Document> documents;
    for (const QUrl& file : files) {
        CallLibrary::Document document{file.fileName(), pages(file.toLocalFile())};
        if (document.characters() > 0) {
            documents.append(std::move(document));
        }
    }
    return CallLibrary(documents, budget);
}

void CallFiles::addContext(const QList<QUrl>& files) {
    QStringList unread;
    for (const QUrl& file : files) {
        if (facts_.context().contains(file)) {
            continue;
        }
        if (isArchive(file)) {
            if (!PrompterHost::unpack) {
                unread.append(file.fileName());
            }
            continue;
        }
        QList<QUrl> context = facts_.context();
        context.append(file);
        calls_.setContext(context);
    }
    calls_.remember();
    if (!unread.isEmpty()) {
        // Without the host's unpacking an archive would be read as bytes.
        calls_.setStatus(unread.join(QStringLiteral(", ")) + QStringLiteral(": archives aren't read yet."));
    }
    if (PrompterHost::unpack) {
        for (const QUrl& file : files) {
            if (isArchive(file)) {
                unpackThenAdd(file.toLocalFile());
            }
        }
    }
}

QCoro::Task<> CallFiles::unpackThenAdd(QString archive) {
    const QPointer<QObject> self(context_);
    QCoro::Task<PrompterHost::Unpacked> unpacking = PrompterHost::unpack(archive);
    const PrompterHost::Unpacked unpacked = co_await std::move(unpacking);
    if (!self) {
        co_return;
    }
    if (unpacked.trouble) {
        calls_.setStatus(*unpacked.trouble);
        co_return;
    }
    calls_.setStatus(std::nullopt);
    QList<QUrl> files;
    for (const QString& path : unpacked.files) {
        files.append(QUrl::fromLocalFile(path));
    }
    addContext(files);
}

void CallFiles::indexFiles() {
    // A build under way is not cancelled: it runs to its end and its
    // library is dropped, because its files are no longer the current ones.
    const QList<QUrl> files = facts_.allFiles();
    QFuture<CallLibrary> running = build(files, budget());
    indexing_ = running;
    // The watcher reports from the event loop, never from inside the change
    // that started the build: a build that is done at once while a list of
    // files is still being added is then seen to be outdated, and nothing
    // reads as "All read" before the last file is.
    auto* watcher = new QFutureWatcher<CallLibrary>(context_);
    QObject::connect(watcher, &QFutureWatcher<CallLibrary>::finished, context_, [this, watcher, files] {
        watcher->deleteLater();
        if (facts_.allFiles() == files) {
            store(watcher->result(), files);
        }
    });
    watcher->setFuture(running);
}

void CallFiles::store(const CallLibrary& library, const QList<QUrl>& files) {
    library_ = library;
    reading_.cancel();
    meaning_.reset();
    ++generation_;
    if (library.budget() < library.characters()) {
        readForMeaning(library);
    }
    FileSizes sizes;
    QSet<QUrl> unreadable;
    for (const QUrl& file : files) {
        const auto document =
            std::find_if(library.documents().cbegin(), library.documents().cend(),
                         [&](const CallLibrary::Document& candidate) { return candidate.name == file.fileName(); });
        if (document != library.documents().cend()) {
            sizes.insert(file, document->size());
        } else {
            unreadable.insert(file);
        }
    }
    calls_.report(sizes, unreadable, library.summary());
}

QCoro::Task<> CallFiles::readForMeaning(CallLibrary library) {
    const QPointer<QObject> self(context_);
    const quint64 generation = generation_;
    const QList<CallLibrary::Passage> passages = library.passages().mid(0, MeaningIndex::maximumPassages);
    // Fitting the model of the index is itself long work, done on the
    // index's own worker. Every awaited future is a named local: GCC 12
    // destroys a temporary in a co_await operand twice.
    std::shared_ptr<MeaningIndex> index = MeaningIndex::fitting(passages);
    QFuture<bool> fitted = index->hasModel();
    const bool modelled = co_await fitted;

    if (!self || generation != generation_ || !modelled) {
        co_return;
    }
    meaning_ = index;
    const auto began = platform::Clock::shared().uptime();
    reading_ = index->add(passages);
    QFuture<void> adding = reading_;
    co_await adding;
    if (!self || generation != generation_ || reading_.isCanceled()) {
        co_return;
    }
    QFuture<int> counting = index->count();
    const int count = co_await counting;
    if (!self) {
        co_return;
    }
    const std::chrono::duration<double> took = platform::Clock::shared().uptime() - began;
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter files: %1 passages read for meaning in %2 s")
                                        .arg(count)
                                        .arg(took.count(), 0, 'f', 0);
}

QCoro::Task<CallLibrary> CallFiles::currentLibrary() {
    const QPointer<QObject> self(context_);
    if (!indexing_ && facts_.allFiles().isEmpty()) {
        // Nothing to read: no need to leave the GUI thread.
        library_ = CallLibrary({}, budget());
        co_return *library_;
    }
    QFuture<CallLibrary> running = indexing_ ? *indexing_ : build(facts_.allFiles(), budget());
    CallLibrary library = co_await running;
    if (self) {
        library_ = library;
    }
    co_return library;
}
