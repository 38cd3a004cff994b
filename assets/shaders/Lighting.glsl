// Daylight. A surface shows its colour times Ambient + Sun * Sunlit.
uniform vec3 sunDirection; // towards the sun
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;

varying vec3 shadowPoint;

vec3 Ambient(vec3 facing) {
    // A little of the sun's side keeps the shape of what stands in shadow.
    return mix(groundColor, skyColor, facing.y * 0.5 + 0.5) * (0.95 + 0.065 * dot(facing, sunDirection));
}

vec3 Sun(vec3 facing) {
    return sunColor * max(dot(facing, sunDirection), 0.0);
}

#ifdef VERTEX
uniform mat4 worldToShadow;

// To be called by a vertex stage whose fragments ask whether they are sunlit.
void ReceiveShadows(vec4 world) {
    shadowPoint = (worldToShadow * world).xyz;
}
#else
uniform highp sampler2DShadow shadowMap;

// 0 in shadow, 1 in the sun.
float Sunlit() {
    // Two filtered readings, about a texel apart, soften the edge.
    const vec3 Apart = vec3(0.5, 0.5, 0.0) / 1024.0; // GraphicsDevice::ShadowMapSize
    return 0.5 * (textureLod(shadowMap, shadowPoint - Apart, 0.0) + textureLod(shadowMap, shadowPoint + Apart, 0.0));
}
#endif
