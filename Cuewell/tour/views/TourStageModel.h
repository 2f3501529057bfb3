#pragma once

#include "Cuewell/onboarding/NarrationPart.h"
#include "Cuewell/tour/TourScene.h"
#include "Cuewell/tour/views/StageItemList.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Shortcuts;
class TourStage;

// The tour stage as its view shows it: the scene, its narration clip and
// the time since the scene began go in, and the frame's display list comes
// out, worked out again whole whenever one of them, the stage's size or
// the explain shortcut changes. It keeps no clock: its host sets `t` on
// every frame, and a held tour keeps its picture exactly. GUI thread only.
class TourStageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* items READ items CONSTANT)
    Q_PROPERTY(double t READ t WRITE setT NOTIFY tChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(Motion rowSpring READ rowSpring CONSTANT)
    Q_PROPERTY(double bandHeight MEMBER bandHeight CONSTANT)

public:
    // The stage's band in the tour panel.
    static constexpr double bandHeight = 158;

    explicit TourStageModel(QObject* parent = nullptr);
    ~TourStageModel() override;

    QAbstractItemModel* items() { return &items_; }
    const StageItems& entries() const { return items_.items(); }

    TourScene scene() const { return scene_; }
    void setScene(TourScene scene);
    const std::optional<NarrationPart>& part() const { return part_; }
    void setPart(std::optional<NarrationPart> part);
    // The scene and its clip at once, as a change of scene brings both.
    void show(TourScene scene, std::optional<NarrationPart> part);
    double t() const { return t_; }
    void setT(double t);
    QSizeF size() const { return size_; }
    void setSize(QSizeF size);
    // Where the explain picture's keys come from; without it the picture
    // shows the Explain button's single key.
    void setShortcuts(Shortcuts* shortcuts);

    TourStage stage() const;
    // The spring the reading script's rows glide on.
    static Motion rowSpring();

signals:
    void tChanged();
    void sizeChanged();

private:
    void redraw();

    StageItemList items_;
    TourScene scene_ = TourScene::answers;
    std::optional<NarrationPart> part_;
    double t_ = 0;
    QSizeF size_;
    QPointer<Shortcuts> shortcuts_;
    QMetaObject::Connection shortcutsChanged_;
};
