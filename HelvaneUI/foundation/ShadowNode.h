#pragma once

#include "HelvaneUI/foundation/ShadowPatch.h"
#include "HelvaneUI/foundation/ShadowPictures.h"

#include <QSGOpacityNode>

#include <array>
#include <memory>
#include <optional>

class QQuickWindow;
class QSGImageNode;
class QSGTexture;

// A soft shadow in the scene graph: the blurred picture drawn as a grid of
// nine pieces whose middle row and column stretch (see ShadowPatch), under
// an opacity that carries the shadow colour's alpha. Plain image nodes, so
// every Qt Quick renderer draws it.
class ShadowNode : public QSGOpacityNode {
public:
    explicit ShadowNode(QQuickWindow* window);
    ~ShadowNode() override;

    // Shows `key`'s picture, blurring only when no picture of that key is
    // shown or kept already.
    void show(QQuickWindow* window, const ShadowPictures::Key& key);
    // Lays the picture out for `patch` with its top-left corner at `origin`.
    void place(const ShadowPatch& patch, QPointF origin);

private:
    std::array<QSGImageNode*, 9> pieces_{};
    std::unique_ptr<QSGTexture> texture_;
    std::optional<ShadowPictures::Key> shown_;
};
