// The vertex stage of a pass over a whole texture.
uniform sampler2D _MainTex;

varying vec2 texCoord;

#ifdef VERTEX
void main() {
    texCoord = uv;
    gl_Position = worldToClip * WorldPosition();
}
#endif
