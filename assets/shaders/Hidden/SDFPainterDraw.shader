// Circles, one after another. Each fades out towards its rim and changes nothing beyond it.
#include "Blit.glsl"

#pragma fragment
const int MostCircles = 32; // SDFPainter::MAX_CIRCLE_COUNT

uniform vec4 _Area;                 // width, height, the width of a rim and its inverse
uniform vec4 _Circles[MostCircles]; // x, y, unused, radius
uniform vec4 _Colors[MostCircles];
uniform float _Mode[MostCircles];   // overwrite, add or subtract
uniform int _CircleCount;

void main() {
    vec4 paint = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec2 point = texCoord * _Area.xy;
    for (int i = 0; i < _CircleCount; ++i) {
        float inside = clamp((_Circles[i].w - distance(point, _Circles[i].xy)) * _Area.w, 0.0, 1.0);
        vec4 change = _Mode[i] < 0.5 ? _Colors[i] - paint : _Mode[i] < 1.5 ? _Colors[i] : -_Colors[i];
        paint = clamp(paint + change * inside, 0.0, 1.0);
    }
    fragment = paint;
}
