#version 440
// The panel's layer while no water shows: only clipped to the panel's
// outline, whose coverage the mask carries in its alpha. The water's blur
// and thresholds would leave every pixel as it is then, and with a software
// renderer they cost about a quarter of each frame.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D outline;

void main() {
    fragColor = texture(source, qt_TexCoord0) * texture(outline, qt_TexCoord0).a * qt_Opacity;
}
