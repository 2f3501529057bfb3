#version 440
// The outline's cut under a shader renderer: placed, and painted in the
// window's own colour by the fragment stage.

layout(location = 0) in vec4 position;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec4 colour;
};

out gl_PerVertex { vec4 gl_Position; };

void main() {
    gl_Position = matrix * position;
}
