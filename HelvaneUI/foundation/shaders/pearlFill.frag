#version 440
// Fills the covered pixels of a layer (a line of text) with a vertical
// gradient through three colours, keeping each pixel's coverage.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 topColour;
    vec4 middleColour;
    vec4 bottomColour;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    float coverage = texture(source, qt_TexCoord0).a;
    float y = qt_TexCoord0.y;
    vec3 colour = y < 0.5 ? mix(topColour.rgb, middleColour.rgb, y * 2.0)
                         : mix(middleColour.rgb, bottomColour.rgb, y * 2.0 - 1.0);
    fragColor = vec4(colour * coverage, coverage) * qt_Opacity;
}
