/*
 * Draws one moment of the reading scene: free words with a wave below them, then a script in rows
 * of three. Each call of draw works out the whole picture afresh from the stage and keeps no state
 * between calls. The word counts from freeCounts colour the free words, and currentRow decides
 * which script row is large, which are dim and which have left.
 */
#include "Cuewell/tour/views/ReadingPicture.h"

#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/StageColours.h"
#include "Cuewell/tour/views/TourDrawing.h"

#include <algorithm>

namespace {

constexpr double scriptLarge = 36;
constexpr double scriptSmall = 27;

}  // namespace

// Words 1 to 3 give row 0 and word 4 gives row 1. The clamp keeps row 0 while no word of the
// script has started.
int ReadingPicture::currentRow(const TourStage& stage) {
    return std::max(stage.said(5) - 1, 0) / wordsPerRow;
}

ReadingPicture::FreeCounts ReadingPicture::freeCounts(const TourStage& stage) {
    const int voice = stage.said(1) + stage.said(3);
    const bool firstOver = stage.piece(1).words.isEmpty() || stage.t() >= stage.end(1);
    const bool secondOver = !stage.piece(3).words.isEmpty() && stage.t() >= stage.end(3);
    const bool allGreen = secondOver || (firstOver && stage.said(3) == 0);
    return {allGreen ? voice : std::max(voice - 1, 0), voice};
}

void ReadingPicture::draw(const TourStage& stage, TourDrawing& drawing) {
    // The free words and the user's wave.
    QStringList texts;
    for (const int line : {1, 3}) {
        for (const NarrationWord& word : stage.piece(line).words) {
            texts.append(word.text);
        }
    }
    const FreeCounts counts = freeCounts(stage);
    const double free = stage.shown(1, 0.55) * (1 - stage.ramp(stage.start(4), 0.35));
    const StagePlaced words = drawing.flow(QStringLiteral("free"), TourStage::words(texts, counts.said, counts.voice),
                                           StageFont::of(27, QFont::DemiBold),
                                           QRectF(0, 20, drawing.width(), drawing.height() - 20), 4, free);
    drawing.wave(QStringLiteral("wave"), stage, stage.saying(1) || stage.saying(3), stagecolours::green(), 9,
                 QPointF(0, words.box.bottom() + 16), free);

    // The script: every row's words drawn large and scaled down for the
    // coming rows, so that a row growing into the current one glides.
    const NarrationPiece& script = stage.piece(5);
    const int count = int(script.words.size());
    const int current = currentRow(stage);
    const double opacity = stage.shown(5, 0.65);
    const StageFont& font = StageFont::of(scriptLarge, QFont::DemiBold);
    const double space = font.width(QStringLiteral(" "));
    double top = 10;
    for (int row = 0; row * wordsPerRow < count; ++row) {
        const WordSpan span{row * wordsPerRow, std::min(row * wordsPerRow + wordsPerRow, count)};
        const StageWords words = stage.read(script, span);
        const bool gone = row < current;
        // Coming rows are scaled by 27 / 36 = 0.75; widths and heights below are measured at 36
        // and scaled to match.
        const double scale = row <= current ? 1 : scriptSmall / scriptLarge;
        const double wide = TourDrawing::lineWidth(words, font) * scale;
        double left = (drawing.width() - wide) / 2;
        // A finished row leaves 18 pt above the place of the current one.
        const double rowTop = gone ? 10 - 18 : top;
        for (int i = 0; i < words.size(); ++i) {
            const StageWord& word = words.at(i);
            // Named by the word's place in the script, so a word keeps its item when its row
            // becomes current or finished.
            StageItem& item = drawing.text(QStringLiteral("script") + QString::number(span.from + i), word.text, font,
                                           QPointF(left, rowTop), stagecolours::ink(word), opacity);
            item.scale = scale;
            item.fade = gone ? 0 : row == current ? 1 : 0.4;
            item.springs = true;
            left += (font.width(word.text) + space) * scale;
        }
        // A finished row takes up no height, so the current row starts at 10 whatever its number.
        if (!gone) {
            top += font.height() * scale + 6;
        }
    }
}
