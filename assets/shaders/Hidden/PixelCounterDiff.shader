// 1 for every pixel of the second texture that differs from the first. The pixels keep their size in a corner of the
// target, so the sum is exact and needs no weighting by "_One", the share of the target that they cover.
#include "Blit.glsl"

#pragma fragment
uniform sampler2D _MainTex1;
uniform sampler2D _MainTex2;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 size = textureSize(_MainTex2, 0);
    ivec2 samePlace = pixel * textureSize(_MainTex1, 0) / size;
    bool differs = all(lessThan(pixel, size)) && texelFetch(_MainTex1, samePlace, 0) != texelFetch(_MainTex2, pixel, 0);
    fragment = vec4(differs);
}
