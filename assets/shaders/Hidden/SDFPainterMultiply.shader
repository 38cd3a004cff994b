#include "Blit.glsl"

#pragma fragment
uniform sampler2D _WriteTex;
uniform int _AlphaMode; // multiply, keep or overwrite

void main() {
    vec4 paint = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec4 factor = texture(_WriteTex, texCoord);
    fragment = vec4(paint.rgb * factor.rgb, _AlphaMode == 0 ? paint.a * factor.a : _AlphaMode == 1 ? paint.a : factor.a);
}
