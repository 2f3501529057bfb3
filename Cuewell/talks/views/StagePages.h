#pragma once

#include "Cuewell/talks/views/StageModel.h"
#include "Platform/pdf/PdfDocument.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// Where a stage's slide drawings come from: the slide on stage is drawn at
// once on the GUI thread, the slides ahead on a worker, delivered back on
// the GUI thread.
class StagePages {
public:
    virtual ~StagePages() = default;

    // The slide drawn `width` pixels wide and cut into its plate and the
    // pieces in `apart`; nothing when its page gives no picture.
    virtual std::optional<StageModel::Drawn> draw(int slide, const QSet<int>& apart, const QList<DeckBlock>& pieces,
                                                  double width) = 0;

    using Delivery = std::function<void(std::optional<StageModel::Drawn>)>;
    // The same drawn off the GUI thread; `delivery` runs on the GUI thread
    // afterwards, unless `receiver` is gone by then.
    virtual void drawLater(int slide, const QSet<int>& apart, const QList<DeckBlock>& pieces, double width,
                           QObject* receiver, Delivery delivery) = 0;
};

// The pages of a deck's PDF: the GUI thread's document draws the slide on
// stage, and each drawing ahead opens a document of its own on the worker.
class PdfStagePages : public StagePages {
public:
    // None when the file does not open as a PDF.
    static std::shared_ptr<PdfStagePages> open(const QString& path);

    std::optional<StageModel::Drawn> draw(int slide, const QSet<int>& apart, const QList<DeckBlock>& pieces,
                                          double width) override;
    void drawLater(int slide, const QSet<int>& apart, const QList<DeckBlock>& pieces, double width, QObject* receiver,
                   Delivery delivery) override;

    // The drawing of a page of an open document.
    static std::optional<StageModel::Drawn> drawPage(const platform::PdfDocument& document, int slide,
                                                     const QSet<int>& apart, const QList<DeckBlock>& pieces,
                                                     double width);

private:
    PdfStagePages(QString path, platform::PdfDocument document);

    QString path_;
    platform::PdfDocument document_;
};
