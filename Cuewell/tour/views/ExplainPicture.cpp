#include "Cuewell/tour/views/ExplainPicture.h"

#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/StageColours.h"
#include "Cuewell/tour/views/TourDrawing.h"

#include <algorithm>

namespace {

constexpr double explainTop = 6;
constexpr double keySide = 28;

}  // namespace

double ExplainPicture::pressed(const TourStage& stage) {
    const double start = stage.start(2);
    return TourStage::ease((stage.t() - (start + 0.45)) / 0.12) *
           (1 - TourStage::ease((stage.t() - (start + 0.85)) / 0.15));
}

int ExplainPicture::firstSentence(const TourStage& stage) {
    const QList<NarrationWord>& words = stage.piece(3).words;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Only the word's last character counts, so a stop followed by a closing quotation mark
        // does not end the sentence. The result is a count, usable directly as the end of a
        // WordSpan.
        if (words.at(i).text.endsWith(u'.')) {
            return int(i + 1);
        }
    }
    return int(words.size());
}

double ExplainPicture::restShown(const TourStage& stage) {
    const QList<NarrationWord>& words = stage.piece(3).words;
    const int first = firstSentence(stage);
    // The order of the cases keeps words.at(first) in range. Without words the start is 0, so the
    // fade is already complete when the scene begins.
    const double from = words.isEmpty() ? 0 : first < words.size() ? words.at(first).from : stage.end(3);
    return stage.ramp(from - 0.35, 0.35);
}

void ExplainPicture::draw(const TourStage& stage, TourDrawing& drawing, const QStringList& keys) {
    // The call row: wave, quote, and the keys at the trailing edge.
    const double row = stage.ramp(stage.start(1) - 0.3, 0.35);
    const double middle = explainTop + keySide / 2;
    const double waveWide = drawing.wave(QStringLiteral("theirWave"), stage, stage.saying(1), stagecolours::ice(), 5,
                                         QPointF(0, middle - TourDrawing::waveHeight / 2), row);
    const StageFont& keyFont = StageFont::of(13, QFont::DemiBold);
    const double press = pressed(stage);
    const double keysShown = row * stage.ramp(stage.start(2), 0.35);
    // The total width is needed before the first cap is placed, because the row ends at the
    // drawing's right edge. The sizing here and in the drawing loop must stay equal: text plus 16,
    // at least 28, so a 9-wide label gets a square cap.
    double keysWide = 0;
    for (const QString& key : keys) {
        keysWide += std::max(keyFont.width(key) + 16, keySide);
    }
    // Gaps lie only between keys; the lower limit keeps an empty list from giving a negative
    // width.
    keysWide += 4 * double(std::max<qsizetype>(keys.size() - 1, 0));
    double left = drawing.width() - keysWide;
    const double scale = 1 - 0.1 * press;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString& key = keys.at(i);
        const double wide = std::max(keyFont.width(key) + 16, keySide);
        const QRectF cap(left, middle - keySide / 2, wide, keySide);
        StageItem& back = drawing.box(QStringLiteral("key") + QString::number(i), cap,
                                      stagecolours::white(0.13 + 0.87 * press), 7, keysShown);
        back.scale = scale;
        back.origin = QPointF(wide / 2, keySide / 2);
        StageItem& label = drawing.text(QStringLiteral("keyText") + QString::number(i), key, keyFont,
                                        QPointF(left + (wide - keyFont.width(key)) / 2, middle - keyFont.height() / 2),
                                        press > 0.5 ? stagecolours::black() : stagecolours::white(), keysShown);
        label.scale = scale;
        // The label scales about the cap's centre, expressed from the label's own corner, so it
        // shrinks together with the cap, down to 0.9 at full press.
        label.origin = cap.center() - label.frame.topLeft();
        left += wide + 4;
    }
    const StageFont& quoteFont = StageFont::of(14, QFont::Medium);
    const double quoteLeft = waveWide + 10;
    // Many or wide keys can leave no room, so the width is held at zero below rather than going
    // negative.
    const double quoteRoom = drawing.width() - keysWide - 10 - 6 - 10 - quoteLeft;
    drawing.line(QStringLiteral("quote"), stage.quote(1), quoteFont,
                 QRectF(quoteLeft, middle - quoteFont.height() / 2, std::max(quoteRoom, 0.0), quoteFont.height()), 0.8,
                 row * (1 - 0.6 * stage.ramp(stage.start(3) - 0.5, 0.35)));

    // The explanation, centred: the first sentence, the rest, and the line
    // to say back.
    const int first = firstSentence(stage);
    const int count = int(stage.piece(3).words.size());
    double top = explainTop + keySide + 12 + 6;
    const StageFont& sentenceFont = StageFont::of(20, QFont::DemiBold);
    const QRectF sentence(0, top, drawing.width(), sentenceFont.height());
    // The next row is placed from the top of the box that line() returns plus the full font
    // height, so the spacing follows where the sentence was actually put.
    top = drawing
              .line(QStringLiteral("sentence"), stage.appearing(3, 1, 0.3, WordSpan{0, first}), sentenceFont, sentence,
                    0.8, stage.shown(3, 0.55), true)
              .box.top() +
          sentenceFont.height() + 8;
    const StageFont& restFont = StageFont::of(15, QFont::Medium);
    // The span is empty when the first sentence is the whole line. Started words reach only 0.75
    // opacity, keeping this row behind the sentence above it.
    drawing.line(QStringLiteral("rest"), stage.appearing(3, 0.75, 0.3, WordSpan{first, count}), restFont,
                 QRectF(0, top, drawing.width(), restFont.height()), 0.8, restShown(stage), true);
    top += restFont.height() + 8 + 4;
    const StageFont& backFont = StageFont::of(16.5, QFont::DemiBold);
    drawing.line(QStringLiteral("sayBack"), stage.read(stage.piece(5)), backFont,
                 QRectF(0, top, drawing.width(), backFont.height()), 0.8, stage.shown(5, 0.55), true);
}
