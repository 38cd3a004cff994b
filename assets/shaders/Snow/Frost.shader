// Frost that grows in from the edges of the picture, and bends and pales what lies behind it.
#include "Blit.glsl"
#include "Noise.glsl"

#pragma fragment
uniform vec4 _Color;  // alpha is how much the thickest frost hides
uniform float _Reach; // from 0, none, to 1, up to the middle

// The shard of ice that a point lies in: four numbers of its own, and how near the point is to its border.
vec4 Shard(vec2 point, out float border) {
    vec2 corner = floor(point - 0.5);
    vec2 nearest = vec2(9.0);
    vec4 shard = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
        vec2 square = corner + vec2(i & 1, i >> 1);
        vec4 luck = Hash(square);
        float away = distance(point, square + 0.2 + 0.6 * luck.xy);
        if (away < nearest.x) shard = luck;
        nearest = vec2(min(away, nearest.x), clamp(away, nearest.x, nearest.y));
    }
    border = clamp(1.0 - (nearest.y - nearest.x) * 14.0, 0.0, 1.0);
    return shard;
}

void main() {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 centered = texCoord * 2.0 - 1.0;
    vec2 inner = 1.0 - centered * centered * centered * centered;
    float edge = sqrt(1.0 - inner.x * inner.y);

    vec2 point = mat2(9.0, 6.0, -6.0, 9.0) * (centered * size / size.y);
    float border;
    vec4 shard = Shard(point, border);
    // Each shard is grained with needles that run its own way.
    float needles = abs(fract(dot(point, normalize(shard.zw - 0.5 + 0.001)) * 4.0) * 2.0 - 1.0);
    float crystal = max(0.8 * border, 0.55 * shard.x + 0.3 * needles * needles);

    float frost = clamp((edge * (0.92 + 0.16 * shard.y) - 1.0 + _Reach) / max(_Reach, 0.001), 0.0, 1.0);
    frost *= frost * min(_Reach * 8.0, 1.0);
    vec3 picture = textureLod(_MainTex, texCoord + (shard.zw - 0.5) * 0.02 * frost, 0.0).rgb;
    fragment = vec4(mix(picture, mix(_Color.rgb, vec3(1.0), crystal), frost * _Color.a * (0.75 + 0.25 * crystal)), 1.0);
}
