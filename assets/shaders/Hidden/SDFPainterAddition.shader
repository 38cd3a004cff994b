// Adds up to a cap. What is above the cap already stays as it is.
#include "Blit.glsl"

#pragma fragment
uniform sampler2D _WriteTex;
uniform float _ChangeMax;

void main() {
    vec4 paint = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    fragment = max(paint, min(paint + texture(_WriteTex, texCoord), _ChangeMax));
}
