// Lays a picture over its own silhouette, grown by _Width texels. Too slow for anything but making icons.
#include "Blit.glsl"

#pragma fragment
uniform vec4 _Color;
uniform float _Width;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float cover = 0.0;
    for (float y = -_Width; y <= _Width; ++y)
        for (float x = -_Width; x <= _Width; ++x) {
            float reach = clamp(_Width - length(vec2(x, y)), 0.0, 1.0);
            cover = max(cover, reach * textureLod(_MainTex, texCoord + vec2(x, y) * texel, 0.0).a);
        }
    vec4 picture = textureLod(_MainTex, texCoord, 0.0);
    fragment = picture + Premultiplied(_Color) * cover * (1.0 - picture.a);
}
