#version 440
// The see-through water around the pointer, in one pass over the panel's
// layer: three ellipses from the drop's tail to its head and a band under
// the panel's bottom edge are blurred together, then cut at two thresholds.
// Above the lower one a faint white rim lies over the panel; above the
// higher one the panel is cut away, so what lies beneath shows through.
// Last, everything is clipped to the panel's outline, whose coverage the
// mask carries in its alpha. Coordinates are the panel's points; the layer
// is premultiplied.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 viewSize;
    vec2 head;
    vec2 tail;
    float size;
    float blur;
    float rimEdge;
    float holeEdge;
    float rimOpacity;
    float bandTop;
    float bandHeight;
};

layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D outline;

// The coverage of an ellipse blurred by `blur`, from its approximate
// signed distance.
float blurredEllipse(vec2 p, vec2 centre, vec2 radii) {
    if (radii.x <= 0.0 || radii.y <= 0.0) {
        return 0.0;
    }
    float distance = (length((p - centre) / radii) - 1.0) * min(radii.x, radii.y);
    return 1.0 - smoothstep(-blur, blur, distance);
}

void main() {
    vec2 p = qt_TexCoord0 * viewSize;
    vec2 middle = (head + tail) * 0.5;
    float cover = blurredEllipse(p, head, vec2(128.0, 50.0) * size)
                + blurredEllipse(p, middle, vec2(96.0, 42.0) * size)
                + blurredEllipse(p, tail, vec2(78.0, 34.0) * size);
    float bandDistance = max(bandTop - p.y, p.y - (bandTop + bandHeight));
    cover += size * (1.0 - smoothstep(-blur, blur, bandDistance));
    cover = min(cover, 1.0);

    float soft = max(fwidth(cover), 0.001);
    float rim = smoothstep(rimEdge - soft, rimEdge + soft, cover) * rimOpacity;
    float hole = smoothstep(holeEdge - soft, holeEdge + soft, cover);

    vec4 panel = texture(source, qt_TexCoord0);
    vec4 rimmed = vec4(rim) + panel * (1.0 - rim);
    fragColor = rimmed * (1.0 - hole) * texture(outline, qt_TexCoord0).a * qt_Opacity;
}
