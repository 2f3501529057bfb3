#version 440
// Draws a layer holding one line of text (any colour; only its coverage
// counts) in a vertical three-colour gradient over a soft shadow of its own
// shape, the text itself blurred by `blur` points. The layer is padded so
// the shadow has room; `textTop` and `textBottom` (0 to 1 of the layer)
// say where the line lies, for the gradient.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 topColour;
    vec4 middleColour;
    vec4 bottomColour;
    vec4 shadowColour;
    float shadowRadius;
    float blur;
    float textTop;
    float textBottom;
    vec2 pointStep;
};

layout(binding = 1) uniform sampler2D source;

// Taps reach 8 points either way: twice the shadow's spread at its radius
// of 6, and more than the blur's.
const int reach = 8;

float weight(float distanceSquared, float radius) {
    float sigma = max(radius * 0.5, 0.0001);
    return exp(-distanceSquared / (2.0 * sigma * sigma));
}

void main() {
    float shadowSum = 0.0;
    float shadowWeights = 0.0;
    float textSum = 0.0;
    float textWeights = 0.0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            vec2 offset = vec2(float(dx), float(dy));
            float coverage = texture(source, qt_TexCoord0 + offset * pointStep).a;
            float d2 = dot(offset, offset);
            float ws = weight(d2, shadowRadius);
            shadowSum += coverage * ws;
            shadowWeights += ws;
            float wt = blur > 0.01 ? weight(d2, blur) : (d2 < 0.5 ? 1.0 : 0.0);
            textSum += coverage * wt;
            textWeights += wt;
        }
    }
    float text = textSum / textWeights;
    float shadow = shadowSum / shadowWeights * shadowColour.a;
    float y = clamp((qt_TexCoord0.y - textTop) / max(textBottom - textTop, 0.0001), 0.0, 1.0);
    vec3 pearl = y < 0.5 ? mix(topColour.rgb, middleColour.rgb, y * 2.0)
                         : mix(middleColour.rgb, bottomColour.rgb, y * 2.0 - 1.0);
    vec4 shade = vec4(shadowColour.rgb * shadow, shadow) * (1.0 - text);
    fragColor = (vec4(pearl * text, text) + shade) * qt_Opacity;
}
