// Writes a square into a chunk's paint.
#include "Blit.glsl"

#pragma fragment
uniform vec4 _Color;
uniform vec4 _SquareRect;       // its lowest and highest texture coordinates
uniform int _OverwriteZeroMode; // 1 only lowers what is there

void main() {
    vec4 paint = texture(_MainTex, texCoord);
    bool isInside = clamp(texCoord, _SquareRect.xy, _SquareRect.zw) == texCoord;
    fragment = !isInside ? paint : _OverwriteZeroMode == 1 ? min(paint, _Color) : _Color;
}
