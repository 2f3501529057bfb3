/*
 * Draws slides from a PDF, either at once from the document held open or later on a pool thread.
 * Both ways check the slide's range and then share drawPage, and every failure ends as an empty
 * result.
 */
#include "Cuewell/talks/views/StagePages.h"

#include "Platform/pdf/PdfDocument.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

std::shared_ptr<PdfStagePages> PdfStagePages::open(const QString& path) {
    auto document = platform::PdfDocument::open(path);
    if (!document.ok()) {
        return nullptr;
    }
    return std::shared_ptr<PdfStagePages>(new PdfStagePages(path, std::move(document).value()));
}

PdfStagePages::PdfStagePages(QString path, platform::PdfDocument document)
    : path_(std::move(path)), document_(std::move(document)) {}

std::optional<StageModel::Drawn> PdfStagePages::drawPage(const platform::PdfDocument& document, int slide,
                                                         const QSet<int>& apart, const QList<DeckBlock>& pieces,
                                                         double width) {
    const std::optional<platform::PdfPage> page = document.page(slide);
    if (!page) {
        return std::nullopt;
    }
    const QImage picture = Deck::picture(*page, width);
    if (picture.isNull()) {
        return std::nullopt;
    }
    return StageModel::take(picture, apart, pieces);
}

std::optional<StageModel::Drawn> PdfStagePages::draw(int slide, const QSet<int>& apart, const QList<DeckBlock>& pieces,
                                                     double width) {
    if (slide < 0 || slide >= document_.pageCount()) {
        return std::nullopt;
    }
    return drawPage(document_, slide, apart, pieces, width);
}

void PdfStagePages::drawLater(int slide, const QSet<int>& apart, const QList<DeckBlock>& pieces, double width,
                              QObject* receiver, Delivery delivery) {
    using Result = std::optional<StageModel::Drawn>;
    auto promise = std::make_shared<QPromise<Result>>();
    // The receiver owns the watcher, so if it is destroyed first the delivery is never called. As
    // its child, the watcher must be made on the receiver's thread, where the delivery then runs.
    auto* watcher = new QFutureWatcher<Result>(receiver);
    // Connected before setFuture, so that the finished signal cannot be missed.
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, delivery = std::move(delivery)] {
        const QList<Result> results = watcher->future().results();
        delivery(results.isEmpty() ? Result() : results.front());
        // Deleted later because the watcher is still emitting the signal that runs this code.
        watcher->deleteLater();
    });
    watcher->setFuture(promise->future());
    promise->start();
    // The job captures copies and not this object, so it may outlast it, and it opens the path
    // anew so that document_ is not used from two threads. QPromise can only be moved; the shared
    // pointer keeps the job copyable.
    QThreadPool::globalInstance()->start([promise, path = path_, slide, apart, pieces, width] {
        Result drawn;
        if (auto document = platform::PdfDocument::open(path); document.ok()) {
            if (slide >= 0 && slide < document.value().pageCount()) {
                drawn = drawPage(document.value(), slide, apart, pieces, width);
            }
        }
        // An empty result is added on failure too, so the delivery still hears of it.
        promise->addResult(std::move(drawn));
        promise->finish();
    });
}
