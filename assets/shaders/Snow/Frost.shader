// Frost that grows in from the edges of the picture, and bends and pales what lies behind it.
#include "Blit.glsl"
#include "Noise.glsl"

#pragma fragment
uniform vec4 _Color;  // alpha is how much the thickest frost hides
uniform float _Reach; // from 0, none, to 1, up to the middle

void main() {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 centered = texCoord * 2.0 - 1.0;
    vec2 squared = centered * centered;
    float edge = 1.0 - (1.0 - squared.x * squared.x) * (1.0 - squared.y * squared.y);

    // Folded noise has sharp ridges, which cross like needles of ice.
    vec2 point = centered * size / size.y;
    vec4 fronds = Noise(mat2(7.0, 5.0, -5.0, 7.0) * point);
    vec4 needles = 1.0 - abs(Noise(mat2(22.0, -13.0, 13.0, 22.0) * point + fronds.xy));
    float crystal = max(needles.x * needles.x, needles.y * needles.y);
    crystal *= crystal;

    float frost = clamp((sqrt(edge) * (1.0 + 0.16 * fronds.z + 0.1 * crystal) - 1.0 + _Reach) / max(_Reach, 0.001), 0.0, 1.0);
    frost *= frost * min(_Reach * 8.0, 1.0);
    vec3 picture = textureLod(_MainTex, texCoord + (needles.zw - 0.6) * 0.014 * frost, 0.0).rgb;
    fragment = vec4(mix(picture, mix(_Color.rgb, vec3(1.0), crystal), frost * _Color.a * (0.75 + 0.25 * crystal)), 1.0);
}
