/*
 * Makes one frame's display list by handing a fresh drawing to the picture of the stage's scene
 * and moving the finished entries out. Nothing is kept here between calls.
 */
#include "Cuewell/tour/views/TourPicture.h"

#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/AnswersPicture.h"
#include "Cuewell/tour/views/ExplainPicture.h"
#include "Cuewell/tour/views/PresentationPicture.h"
#include "Cuewell/tour/views/ReadingPicture.h"
#include "Cuewell/tour/views/ScreenPicture.h"
#include "Cuewell/tour/views/TourDrawing.h"
#include "Cuewell/tour/views/YoursPicture.h"

StageItems TourPicture::draw(const TourStage& stage, QSizeF size, const QStringList& explainKeys) {
    TourDrawing drawing(size);
    // There is no default case: a scene added to the enum needs its own case here, or its frame
    // comes out as an empty list.
    switch (stage.scene()) {
    case TourScene::answers:
        AnswersPicture::draw(stage, drawing);
        break;
    case TourScene::reading:
        ReadingPicture::draw(stage, drawing);
        break;
    case TourScene::explain:
        ExplainPicture::draw(stage, drawing, explainKeys);
        break;
    case TourScene::screen:
        ScreenPicture::draw(stage, drawing);
        break;
    case TourScene::presentation:
        PresentationPicture::draw(stage, drawing);
        break;
    case TourScene::yours:
        YoursPicture::draw(stage, drawing);
        break;
    }
    return drawing.take();
}
