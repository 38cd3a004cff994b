// Sums a texture into a square of half its longer side. Every texel goes into exactly one sum, whatever the sizes.
#include "Blit.glsl"

#pragma fragment
void main() {
    ivec2 size = textureSize(_MainTex, 0);
    int folded = max(size.x, size.y) / 2;
    ivec2 texel = ivec2(gl_FragCoord.xy);
    ivec2 first = texel * size / folded;
    ivec2 end = (texel + 1) * size / folded;
    float sum = 0.0;
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x) sum += texelFetch(_MainTex, ivec2(x, y), 0).r;
    fragment = vec4(sum);
}
