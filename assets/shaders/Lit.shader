// Vertex colours in daylight. All but the shadow is worked out per vertex.
#include "Lighting.glsl"

varying vec4 shaded;
varying vec3 sunshine;

#pragma vertex
uniform vec4 _Color;
uniform vec3 _EmissionColor;

void main() {
    vec4 world = WorldPosition();
    vec3 facing = WorldNormal();
    vec4 paint = Premultiplied(color * tint * _Color);
    shaded = vec4(paint.rgb * mix(Ambient(facing), vec3(1.0), emission) + _EmissionColor * paint.a, paint.a);
    sunshine = paint.rgb * Sun(facing) * (1.0 - emission);
    ReceiveShadows(world);
    gl_Position = worldToClip * world;
}

#pragma fragment
void main() {
    fragment = vec4(shaded.rgb + sunshine * Sunlit(), shaded.a);
}
