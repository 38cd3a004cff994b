// The main texture times the vertex colours.
varying vec4 paint;
varying vec2 texCoord;

#pragma vertex
uniform vec4 _Color;

void main() {
    paint = Premultiplied(color * tint * _Color);
    texCoord = uv;
    gl_Position = worldToClip * WorldPosition();
}

#pragma fragment
uniform sampler2D _MainTex;

// Leans to the finer of two mipmaps, so that a sprite is never stretched from a coarser one.
const float Sharpening = -0.45;

void main() {
    fragment = paint * texture(_MainTex, texCoord, Sharpening);
}
