#version 440
// The outline's cut under a shader renderer: the window's own colour
// (premultiplied), written with blending off, so whatever was drawn there
// becomes the window's background again.

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec4 colour;
};

void main() {
    fragColor = colour;
}
