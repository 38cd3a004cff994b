// Glyphs from a distance field. A vertex's emission is the value of the field at which the shape ends.
varying vec4 paint;
varying vec2 texCoord;
varying float edge;

#pragma vertex
void main() {
    paint = Premultiplied(color * tint);
    texCoord = uv;
    edge = emission;
    gl_Position = worldToClip * WorldPosition();
}

#pragma fragment
uniform sampler2D _MainTex;
uniform float _FieldSlope; // how much the field changes over a unit of uv

void main() {
    float changeOverPixel = 0.5 * (length(dFdx(texCoord)) + length(dFdy(texCoord))) * _FieldSlope;
    float field = textureLod(_MainTex, texCoord, 0.0).a;
    fragment = paint * clamp((field - edge) / min(changeOverPixel, 2.0 * edge) + 0.5, 0.0, 1.0);
}
