// Smooths the stair steps along edges of the finished picture: where the brightness of the four diagonal neighbours
// tells of an edge, the pixel takes the average of samples along the edge's direction. A sample that overshoots the
// brightness of the neighbourhood falls back on the shorter average, so that fine detail stays. The overlay, which is
// as large as the picture, is laid over the result.
#include "Blit.glsl"

#pragma fragment
uniform sampler2D _Overlay;

const float LeastReduction = 1.0 / 128.0;
const float Reduction = 1.0 / 8.0;
const float LongestSpan = 8.0;

float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// The picture is as large as the target, so the pixel under this one and its neighbours need no filtering, which
// costs a software rasteriser more to compile than all the rest.
vec3 Beside(ivec2 texel, ivec2 step, ivec2 last) {
    return texelFetch(_MainTex, clamp(texel + step, ivec2(0), last), 0).rgb;
}

void main() {
    ivec2 last = textureSize(_MainTex, 0) - 1;
    vec2 pixel = 1.0 / vec2(last + 1);
    // From the picture's own coordinates, since the target may put the picture anywhere in a larger window.
    ivec2 texel = ivec2(texCoord * vec2(last + 1));
    vec4 middle = texelFetch(_MainTex, texel, 0);
    float nw = Brightness(Beside(texel, ivec2(-1, -1), last));
    float ne = Brightness(Beside(texel, ivec2(1, -1), last));
    float sw = Brightness(Beside(texel, ivec2(-1, 1), last));
    float se = Brightness(Beside(texel, ivec2(1, 1), last));
    float m = Brightness(middle.rgb);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));

    vec2 across = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduction = max((nw + ne + sw + se) * 0.25 * Reduction, LeastReduction);
    float scale = 1.0 / (min(abs(across.x), abs(across.y)) + reduction);
    vec2 span = clamp(across * scale, -LongestSpan, LongestSpan) * pixel;

    vec4 near = 0.5 * (texture(_MainTex, texCoord + span * (1.0 / 3.0 - 0.5)) +
                       texture(_MainTex, texCoord + span * (2.0 / 3.0 - 0.5)));
    vec4 far = near * 0.5 + 0.25 * (texture(_MainTex, texCoord - span * 0.5) + texture(_MainTex, texCoord + span * 0.5));
    float farBrightness = Brightness(far.rgb);
    vec4 smoothed = farBrightness < darkest || farBrightness > brightest ? near : far;
    vec4 over = texelFetch(_Overlay, texel, 0);
    fragment = over + smoothed * (1.0 - over.a);
}
