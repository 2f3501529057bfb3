#include "Cuewell/prompter/views/ClearingCutNode.h"

#include <QSGMaterial>
#include <QSGMaterialShader>

#include <cstring>
#include <utility>

namespace {

class ClearingShader : public QSGMaterialShader {
public:
    ClearingShader() {
        setShaderFileName(VertexStage, QStringLiteral(":/qt/qml/Cuewell/prompter/views/shaders/cut.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/qt/qml/Cuewell/prompter/views/shaders/cut.frag.qsb"));
        setFlag(UpdatesGraphicsPipelineState);
    }

    bool updateUniformData(RenderState& state, QSGMaterial* now, QSGMaterial* before) override;

    bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* state, QSGMaterial*, QSGMaterial*) override {
        // Written as it is, not blended over what lies beneath.
        state->blendEnable = false;
        return true;
    }
};

// Marked as blending, so the renderer draws it in order with the items'
// translucent parts (text, smoothed edges) instead of first with the opaque
// ones; its shader then writes with blending off.
class ClearingMaterial : public QSGMaterial {
public:
    explicit ClearingMaterial(const QColor& background) : background_(background) { setFlag(Blending); }

    const QColor& background() const { return background_; }

    QSGMaterialType* type() const override {
        static QSGMaterialType kind;
        return &kind;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override { return new ClearingShader; }
    int compare(const QSGMaterial* other) const override {
        const QRgb mine = background_.rgba();
        const QRgb theirs = static_cast<const ClearingMaterial*>(other)->background_.rgba();
        return mine == theirs ? 0 : (mine < theirs ? -1 : 1);
    }

private:
    QColor background_;
};

bool ClearingShader::updateUniformData(RenderState& state, QSGMaterial* now, QSGMaterial*) {
    QByteArray* data = state.uniformData();
    if (state.isMatrixDirty()) {
        const QMatrix4x4 matrix = state.combinedMatrix();
        std::memcpy(data->data(), matrix.constData(), 64);
    }
    const QColor& colour = static_cast<ClearingMaterial*>(now)->background();
    const float alpha = colour.alphaF();
    // Premultiplied, as the window's own pixels are.
    const float premultiplied[] = {colour.redF() * alpha, colour.greenF() * alpha, colour.blueF() * alpha, alpha};
    std::memcpy(data->data() + 64, premultiplied, sizeof(premultiplied));
    return true;
}

}  // namespace

ClearingCutNode::ClearingCutNode(const QColor& background) {
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(geometry);
    setFlag(OwnsGeometry);
    setMaterial(new ClearingMaterial(background));
    setFlag(OwnsMaterial);
}

void ClearingCutNode::setRects(const QList<QRectF>& rects) {
    QSGGeometry* shape = geometry();
    shape->allocate(static_cast<int>(rects.size() * 6));
    QSGGeometry::Point2D* point = shape->vertexDataAsPoint2D();
    for (const QRectF& rect : rects) {
        const auto left = static_cast<float>(rect.left());
        const auto top = static_cast<float>(rect.top());
        const auto right = static_cast<float>(rect.right());
        const auto bottom = static_cast<float>(rect.bottom());
        // Two triangles a rectangle.
        const std::pair<float, float> corners[] = {{left, top},  {right, top},    {left, bottom},
                                                   {right, top}, {right, bottom}, {left, bottom}};
        for (const auto& [x, y] : corners) {
            point->set(x, y);
            ++point;
        }
    }
    markDirty(DirtyGeometry);
}
