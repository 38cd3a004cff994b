// An opaque sea with drifting glints, pale shallows and a line of foam that laps at the coast.
#include "Lighting.glsl"

varying vec2 shorePoint;
varying vec4 wavePhases;

#pragma vertex
uniform vec4 _ShoreRect; // the corner of the shore map in the world, and the inverse of its size

void main() {
    vec4 world = WorldPosition();
    shorePoint = (world.xz - _ShoreRect.xy) * _ShoreRect.zw;
    wavePhases = world.x * vec4(0.11, -0.23, 0.043, -0.31) + world.z * vec4(0.13, 0.19, -0.071, 0.37) +
                 time * vec4(0.09, 0.13, 0.05, -0.11);
    ReceiveShadows(world);
    gl_Position = worldToClip * world;
}

#pragma fragment
uniform sampler2D _Shore; // red: the depth, from -2 to 2; green: how much land is near
uniform vec3 _DeepColor;
uniform vec3 _ShallowColor;
uniform vec3 _FoamColor;

// Rounded waves from 0 to 1, far cheaper than sines.
vec4 Waves(vec4 phases) {
    vec4 ramp = abs(fract(phases) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

void main() {
    vec4 shore = textureLod(_Shore, shorePoint, 0.0);
    vec4 waves = Waves(wavePhases);
    // Without a map the texture is white, and its blue takes the land away again.
    float shallows = min((shore.g - shore.b) * 2.2, 1.0);
    float glint = clamp((dot(waves, vec4(0.22, 0.3, 0.18, 0.3)) - 0.79) * 40.0, 0.0, 1.0);
    float foam = clamp((0.62 + 0.08 * waves.x + 0.05 * waves.y - shore.r) * 30.0, 0.0, 1.0);

    vec3 paint = mix(_DeepColor, _ShallowColor, shallows + 0.1 * waves.z + 0.06 * waves.y + 0.3 * glint);
    paint = mix(paint, _FoamColor, foam);
    const vec3 Up = vec3(0.0, 1.0, 0.0);
    fragment = vec4(paint * (Ambient(Up) + Sun(Up) * Sunlit()), 1.0);
}
