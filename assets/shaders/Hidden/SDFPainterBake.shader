// Shows the red channel as grey.
#include "Blit.glsl"

#pragma fragment
void main() {
    fragment = vec4(texture(_MainTex, texCoord).rrr, 1.0);
}
