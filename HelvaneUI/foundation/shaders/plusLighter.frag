#version 440
// A band of light added to what lies under it: the colour rises from
// nothing at both ends to `peak` in the middle, and the alpha written is
// zero, so the premultiplied blend adds the colour and only brightens.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 peak;
};

void main() {
    float strength = peak.a * (1.0 - abs(2.0 * qt_TexCoord0.x - 1.0));
    fragColor = vec4(peak.rgb * strength, 0.0) * qt_Opacity;
}
