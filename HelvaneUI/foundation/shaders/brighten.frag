#version 440
// Raises the brightness of a premultiplied layer: adds `brightness` to each
// colour channel in proportion to the pixel's coverage, so transparent
// pixels stay transparent.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float brightness;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 colour = texture(source, qt_TexCoord0);
    vec3 raised = min(colour.rgb + vec3(brightness * colour.a), vec3(colour.a));
    fragColor = vec4(raised, colour.a) * qt_Opacity;
}
