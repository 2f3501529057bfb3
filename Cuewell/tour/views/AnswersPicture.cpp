#include "Cuewell/tour/views/AnswersPicture.h"

#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/ModePill.h"
#include "Cuewell/tour/views/StageColours.h"
#include "Cuewell/tour/views/StageTexts.h"
#include "Cuewell/tour/views/TourDrawing.h"

#include <array>

namespace {

struct AnswerCue {
    QString text;
    // How the word of line 5 that lights the cue begins.
    QString word;
};

const std::array<AnswerCue, 3>& answerCues() {
    static const std::array<AnswerCue, 3> cues{{{stagetexts::seatCue(), QStringLiteral("$49")},
                                                {stagetexts::monthCue(), QStringLiteral("$245")},
                                                {stagetexts::trialCue(), QStringLiteral("14")}}};
    return cues;
}

constexpr double answersTop = 8;
constexpr double answersCallRow = 26;

}  // namespace

void AnswersPicture::draw(const TourStage& stage, TourDrawing& drawing) {
    // The call row: the other side's wave, its quote and the mode switch.
    const double row = stage.ramp(stage.start(1) - 0.3, 0.35);
    const double middle = answersTop + answersCallRow / 2;
    // The wave reports its width, which sets where the quote begins; the pill's fixed width sets
    // where it must stop.
    const double waveWide = drawing.wave(QStringLiteral("theirWave"), stage, stage.saying(1), stagecolours::ice(), 5,
                                         QPointF(0, middle - TourDrawing::waveHeight / 2), row);
    const StageFont& quoteFont = StageFont::of(15, QFont::Medium);
    const double quoteLeft = waveWide + 9;
    const double pillLeft = drawing.width() - ModePill::width();
    drawing.line(QStringLiteral("quote"), stage.quote(1), quoteFont,
                 QRectF(quoteLeft, middle - quoteFont.height() / 2, pillLeft - 9 - quoteLeft, quoteFont.height()), 1,
                 row * (1 - 0.55 * stage.ramp(stage.start(2), 0.35)));
    ModePill::draw(drawing, QPointF(pillLeft, middle - ModePill::height() / 2), stagetexts::assist(),
                   stagetexts::instant(), 1 - stage.ramp(stage.start(4), 0.35), row * stage.ramp(stage.start(2), 0.35));

    // The answer area: the exact answer, then the cues in its place.
    const double areaTop = answersTop + answersCallRow + 14;
    const QRectF area(0, areaTop, drawing.width(), drawing.height() - areaTop);
    drawing.flow(QStringLiteral("answer"), stage.read(stage.piece(3)), StageFont::of(25, QFont::DemiBold), area, 3,
                 stage.shown(3, 0.55) * (1 - stage.ramp(stage.start(4) - 0.3, 0.35)));

    const double cues = stage.shown(5, 0.55);
    const double cueTop = areaTop + 4;
    const double cueHeight = 42;
    const StageFont& cueFont = StageFont::of(21, QFont::DemiBold);
    double left = 0;
    for (const AnswerCue& cue : answerCues()) {
        const QString& text = cue.text;
        // The ramp serves as a switch here: it passes 0.5 halfway, so the cue turns green in one
        // step 0.1 s after its word starts.
        const bool lit = stage.ramp(stage.at(5, cue.word), 0.2) > 0.5;
        const double wide = cueFont.width(text) + 2 * 13;
        // The cue's text is part of the item names, which keeps the three boxes and labels apart.
        drawing.box(QStringLiteral("cue-") + text, QRectF(left, cueTop, wide, cueHeight),
                    lit ? stagecolours::withAlpha(stagecolours::green(), 0.16) : stagecolours::white(0.1), 11, cues);
        drawing.text(QStringLiteral("cueText-") + text, text, cueFont,
                     QPointF(left + 13, cueTop + (cueHeight - cueFont.height()) / 2),
                     lit ? stagecolours::green() : stagecolours::white(), cues);
        left += wide + 12;
    }
    drawing.wave(QStringLiteral("yourWave"), stage, stage.saying(5), stagecolours::green(), 9,
                 QPointF(0, cueTop + cueHeight + 16), cues);
}
