#version 440
// Keeps the part of a layer inside a rounded rectangle of the layer's size:
// the pixel's distance past the rounded outline gives its coverage, so the
// curved edge is smooth and everything beyond it is transparent.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float radius;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 point = qt_TexCoord0 * size;
    vec2 half_size = 0.5 * size;
    float r = min(radius, min(half_size.x, half_size.y));
    vec2 corner = abs(point - half_size) - (half_size - vec2(r));
    float outside = length(max(corner, vec2(0.0))) + min(max(corner.x, corner.y), 0.0) - r;
    float coverage = clamp(0.5 - outside, 0.0, 1.0);
    fragColor = texture(source, qt_TexCoord0) * coverage * qt_Opacity;
}
