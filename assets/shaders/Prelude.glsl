// What every shader can use. Output is premultiplied by its alpha, as are the colours of textures.
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 worldToClip;
uniform float time; // scaled seconds

#ifdef VERTEX
#define varying out
// A further material draws a mesh at the very same depth.
invariant gl_Position;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float emission;

uniform mat4 objectToWorld;
uniform vec4 tint;

vec4 WorldPosition() {
    return objectToWorld * vec4(position, 1.0);
}

vec3 WorldNormal() {
    mat3 axes = mat3(objectToWorld);
    vec3 stretch = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (normal / max(stretch, 1e-12)));
}
#else
#define varying in
out vec4 fragment;
#endif

vec4 Premultiplied(vec4 straight) {
    return vec4(straight.rgb * straight.a, straight.a);
}
