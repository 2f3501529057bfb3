#include "Cuewell/prompter/views/ContentSwap.h"

#include <QMetaMethod>

void ContentSwap::setFrame(const QVariantMap& frame) {
    if (frame == frame_) {
        return;
    }
    frame_ = frame;
    emit frameChanged();
    if (stage_ == Stage::Taking) {
        // The face keeps the layout the picture is taken of; it takes the
        // newest frame once the picture is there.
        return;
    }
    const QRectF face = standing(laid_, laid_);
    // An empty face gives no picture, and a picture that does not tell when
    // it is taken would hold the face's layout for good.
    if (moves_ && taken_ && sideOf(frame) != sideOf(laid_) && !face.isEmpty()) {
        setLeaving(face);
        setStage(Stage::Taking);
        QMetaObject::invokeMethod(picture_, "scheduleUpdate");
        return;
    }
    lay(frame);
}

void ContentSwap::setMoves(bool moves) {
    if (moves == moves_) {
        return;
    }
    moves_ = moves;
    emit movesChanged();
    if (!moves_) {
        settle();
    }
}

void ContentSwap::setPicture(QQuickItem* picture) {
    if (picture == picture_) {
        return;
    }
    disconnect(taken_);
    taken_ = {};
    picture_ = picture;
    if (picture_) {
        // The picture is a Qt Quick type without a public header: its
        // signal is found by name.
        const QMetaObject* type = picture_->metaObject();
        const int completed = type->indexOfSignal("scheduledUpdateCompleted()");
        if (completed >= 0) {
            taken_ = connect(picture_, type->method(completed), this,
                             metaObject()->method(metaObject()->indexOfMethod("taken()")));
        }
    }
    emit pictureChanged();
    if (!picture_) {
        settle();
    }
}

int ContentSwap::sideOf(const QVariantMap& frame) {
    return frame.value(QStringLiteral("side"), -1).toInt();
}

QRectF ContentSwap::standing(const QVariantMap& before, const QVariantMap& after) {
    const auto value = [](const QVariantMap& frame, const char* name) {
        return frame.value(QString::fromLatin1(name)).toDouble();
    };
    // The content is centred on the panel, moved by its shift, and hugs
    // the top edge, or the bottom one when docked.
    const double x = (value(after, "contentWidth") - value(before, "contentWidth")) / 2 +
                     value(before, "contentShift") - value(after, "contentShift");
    const double y =
        after.value(QStringLiteral("bottomAligned")).toBool() ? value(after, "strip") - value(before, "strip") : 0;
    return {x, y, value(before, "contentWidth"), value(before, "strip")};
}

void ContentSwap::taken() {
    if (stage_ != Stage::Taking) {
        return;
    }
    setLeaving(standing(laid_, frame_));
    lay(frame_);
    setStage(Stage::Fading);
}

void ContentSwap::lay(const QVariantMap& frame) {
    if (frame == laid_) {
        return;
    }
    laid_ = frame;
    emit laidChanged();
}

void ContentSwap::setStage(Stage stage) {
    if (stage == stage_) {
        return;
    }
    stage_ = stage;
    emit stageChanged();
}

void ContentSwap::setLeaving(const QRectF& leaving) {
    if (leaving == leaving_) {
        return;
    }
    leaving_ = leaving;
    emit leavingChanged();
}

void ContentSwap::settle() {
    lay(frame_);
    setStage(Stage::Still);
}
