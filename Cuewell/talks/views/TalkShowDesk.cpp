#include "Cuewell/talks/views/TalkShowDesk.h"

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/talks/views/Pieces.h"
#include "Platform/images/PictureFile.h"
#include "Platform/pdf/PdfDocument.h"

#include <QDir>
#include <QImage>
#include <QPointer>

namespace {

constexpr int markedQuality = 70;

}  // namespace

TalkShowDesk::TalkShowDesk(QQmlEngine* engine, QObject* parent) : QObject(parent), stage_(engine, this) {}

std::optional<QString> TalkShowDesk::picture(const Deck& deck, int slide, const QString& folder) {
    if (!deck.pdf || slide < 0 || slide >= deck.slides.size()) {
        return std::nullopt;
    }
    const auto document = platform::PdfDocument::open(*deck.pdf);
    if (!document) {
        return std::nullopt;
    }
    const auto page = document->page(slide);
    if (!page) {
        return std::nullopt;
    }
    const QImage marked = Pieces::marked(*page, deck.slides.at(slide).pieces);
    if (marked.isNull()) {
        return std::nullopt;
    }
    const QString file = QDir(folder).filePath(QStringLiteral("%1.jpg").arg(slide + 1));
    if (!platform::writePicture(marked, file, "JPEG", platform::Readers::owner, markedQuality)) {
        return std::nullopt;
    }
    return file;
}

TalkParts TalkShowDesk::parts(Prompter& prompter) {
    const QPointer<TalkShowDesk> self(this);
    TalkParts parts;
    parts.read = [](const QStringList& files) { return Deck::read(files); };
    parts.adding = [](const Deck& deck, const QString& pdf) { return deck.adding(pdf); };
    parts.picture = &TalkShowDesk::picture;
    const QPointer<Prompter> shown(&prompter);
    parts.openStage = [self, shown](const Deck& deck, const Flow& flow) {
        if (!self) {
            return;
        }
        if (auto* notch = shown ? dynamic_cast<NotchPanel*>(shown->panel()) : nullptr) {
            self->stage_.keepAbove(&notch->window());
        }
        self->stage_.open(deck, flow);
    };
    parts.moveStage = [self](int slide, const QSet<int>& seen, const Beat& beat, std::optional<Beat::Enter> enter) {
        if (self) {
            self->stage_.model().go(slide, seen, beat, enter);
        }
    };
    parts.closeStage = [self] {
        if (self) {
            self->stage_.close();
        }
    };
    return parts;
}

void TalkShowDesk::drive(TalkShow& show) {
    const QPointer<TalkShow> talk(&show);
    stage_.onNext = [talk] {
        if (talk) {
            talk->next();
        }
    };
    stage_.onBack = [talk] {
        if (talk) {
            talk->back();
        }
    };
    stage_.onEnd = [talk] {
        if (talk) {
            talk->end();
        }
    };
}
