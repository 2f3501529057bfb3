#include "Cuewell/talks/views/StagePreview.h"

#include "Cuewell/talks/views/StagePages.h"

StagePreview::StagePreview() = default;

StagePreview::~StagePreview() = default;

bool StagePreview::open(const QString& pdf) {
    pages_ = PdfStagePages::open(pdf);
    return pages_ != nullptr;
}

void StagePreview::load(const Deck& deck, const Flow& flow) {
    model_.load(deck, flow, pages_, screen, scale);
}

void StagePreview::go(int slide, const QSet<int>& seen, const Beat& beat, std::optional<Beat::Enter> enter) {
    model_.go(slide, seen, beat, enter);
}
