// Deck reading: a drop of files made into a whole deck, its pictures and
// pieces taken from a PDF.

#include "Cuewell/talks/Deck.h"

#include "Cuewell/talks/LibreOffice.h"
#include "Cuewell/talks/PowerPointFile.h"
#include "Cuewell/talks/TalksLogging.h"
#include "Cuewell/talks/views/Pieces.h"
#include "Platform/pdf/PdfDocument.h"
#include "Platform/pdf/PdfSignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {

// Lower-cased, so "Talk.PPTX" passes the comparisons with "pptx" in read().
QString extensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// The first file that passes, as an absolute path.
template <class Passes>
std::optional<QString> firstThat(const QStringList& files, Passes passes) {
    for (const QString& file : files) {
        if (passes(file)) {
            return QFileInfo(file).absoluteFilePath();
        }
    }
    return std::nullopt;
}

// Why a drop without a deck file was not read: a file named as a PDF that
// holds none is said to be no PDF.
Deck::Trouble nothingToRead(const QStringList& files) {
    for (const QString& file : files) {
        if (platform::PdfSignature::namedPdf(file) && !platform::PdfSignature::isPdf(file)) {
            return Deck::Trouble::notPdf(nameOf(file));
        }
    }
    // With several files dropped, the first one stands for the whole drop in the message.
    return Deck::Trouble::unreadable(files.isEmpty() ? QStringLiteral("The file") : nameOf(files.first()));
}

// Without an application object there is no GUI thread to block, so every thread passes.
bool offTheGuiThread() {
    return !QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread();
}

}  // namespace

// Picks one main file, a PowerPoint file before a PDF, and builds the slides from it. A PowerPoint
// deck then looks for a PDF with as many pages as it has slides; without one it is still returned,
// with `pdf` unset.
platform::Result<Deck, Deck::ReadTrouble> Deck::read(const QStringList& files) {
    Q_ASSERT_X(offTheGuiThread(), "Deck::read", "reading a deck blocks; run it on a worker thread");
    // One Keynote file refuses the whole drop, even with a readable deck beside it.
    if (std::any_of(files.cbegin(), files.cend(), [](const QString& file) { return extensionOf(file) == u"key"; })) {
        return ReadTrouble{Trouble::keynote()};
    }
    const std::optional<QString> pptx =
        firstThat(files, [](const QString& file) { return extensionOf(file) == u"pptx"; });
    // The PDF is chosen by PdfSignature's test, not by its extension as the PowerPoint file is.
    const std::optional<QString> pdf = firstThat(files, platform::PdfSignature::isPdf);
    const std::optional<QString> main = pptx ? pptx : pdf;
    if (!main) {
        return ReadTrouble{nothingToRead(files)};
    }
    Deck deck;
    // Only the last extension is cut: "talk.v2.pptx" gives the name "talk.v2".
    deck.name = QFileInfo(*main).completeBaseName();
    deck.files = {*main};
    if (pptx) {
        auto slides = PowerPointFile::slides(*pptx);
        if (!slides) {
            return slides.error();
        }
        deck.slides = std::move(slides).value();
        QStringList candidates;
        if (pdf) {
            candidates.append(*pdf);
        }
        // For "talk.pptx" this is "talk.pdf" in the same folder, tried after a PDF from the drop
        // itself.
        const QFileInfo beside(
            QFileInfo(*pptx).dir().filePath(QFileInfo(*pptx).completeBaseName() + QStringLiteral(".pdf")));
        if (beside.isFile() && beside.isReadable()) {
            candidates.append(beside.absoluteFilePath());
        }
        for (const QString& candidate : candidates) {
            // The first PDF that fits wins. adding() leaves `pdf` unset when the page count
            // differs, so the next candidate gets its turn.
            if (!deck.pdf && !deck.slides.isEmpty()) {
                deck = deck.adding(candidate);
            }
        }
        // A deck without slides is refused below; nothing is converted for
        // it.
        if (!deck.pdf && !deck.slides.isEmpty()) {
            if (const std::optional<QString> made = LibreOffice::pdf(*pptx)) {
                deck = deck.adding(*made);
                if (!deck.pdf) {
                    qCInfo(lcTalks) << "deck: LibreOffice's PDF has another number of pages than the deck";
                    // This deletes the whole folder around the converted file, so LibreOffice::pdf
                    // must return a file whose folder holds nothing else of value. When the PDF
                    // fits, the folder has to stay, as deck.pdf points into it.
                    QDir(QFileInfo(*made).absolutePath()).removeRecursively();
                }
            }
        }
    } else {
        const platform::Result<platform::PdfDocument> document = platform::PdfDocument::open(*pdf);
        if (!document || document->pageCount() < 1) {
            return ReadTrouble{Trouble::unreadable(nameOf(*pdf))};
        }
        // A page that can't be had still gets an empty slide, which keeps slide numbers equal to
        // page numbers.
        for (int index = 0; index < document->pageCount(); ++index) {
            DeckSlide slide;
            if (const std::optional<platform::PdfPage> page = document->page(index)) {
                slide.blocks = blocks(*page);
                slide.pieces = Pieces::find(*page, slide.blocks);
            }
            deck.slides.append(slide);
        }
        deck.pdf = *pdf;
    }
    // Only a PowerPoint file can end here, as the PDF branch has already refused a document
    // without pages.
    if (deck.slides.isEmpty()) {
        return ReadTrouble{Trouble::unreadable(nameOf(*main))};
    }
    return deck;
}

// Returns a changed copy and leaves this deck as it was. A PDF that can't be opened or doesn't fit
// gives back a plain copy, so callers look at `pdf` to learn whether it was taken.
Deck Deck::adding(const QString& pdf) const {
    Q_ASSERT_X(offTheGuiThread(), "Deck::adding", "adding a PDF draws every page; run it on a worker thread");
    const QString path = QFileInfo(pdf).absoluteFilePath();
    const platform::Result<platform::PdfDocument> document = platform::PdfDocument::open(path);
    // Pages and slides are matched by position alone, so the counts must be equal: 12 slides
    // refuse a PDF of 11 pages.
    if (!document || document->pageCount() != slides.size()) {
        return *this;
    }
    Deck deck = *this;
    deck.pdf = path;
    for (int index = 0; index < deck.slides.size(); ++index) {
        DeckSlide& slide = deck.slides[index];
        const std::optional<platform::PdfPage> page = document->page(index);
        if (!page) {
            // Pieces found in an earlier PDF would not belong to this one; the slide's blocks are
            // kept.
            slide.pieces.clear();
            continue;
        }
        const QList<DeckBlock> pageLines = lines(*page);
        // Blocks already known, as from the PowerPoint file, are matched to the page's lines; a
        // slide without them takes its blocks from those lines.
        slide.blocks = slide.blocks.isEmpty() ? blocks(pageLines) : place(slide.blocks, pageLines);
        slide.pieces = Pieces::find(*page, slide.blocks);
    }
    // Adding the same PDF again must not list it twice.
    if (!deck.files.contains(path)) {
        deck.files.append(path);
    }
    return deck;
}
