// A blank painting is opaque black.
#include "Blit.glsl"

#pragma fragment
void main() {
    fragment = vec4(0.0, 0.0, 0.0, 1.0);
}
