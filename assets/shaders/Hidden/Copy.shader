#include "Blit.glsl"

#pragma fragment
void main() {
    fragment = texture(_MainTex, texCoord);
}
