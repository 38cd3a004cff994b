#include "Blit.glsl"

#pragma fragment
uniform sampler2D _WriteTex;

void main() {
    fragment = texture(_WriteTex, texCoord);
}
