// Drifts, thin cover and the earth beneath, from one reading of the baked relief.
#include "Lighting.glsl"
#include "Snow/Relief.glsl"

uniform sampler2D _MainTex;

varying vec2 chunkPoint;
varying float inland;

#pragma vertex
void main() {
    vec4 world = WorldPosition();
    chunkPoint = ChunkPoint(world.xz);
    float height = max(textureLod(_MainTex, chunkPoint, 0.0).r - Foot, 0.0) * HighestDrift / (1.0 - Foot);
    world.y += height + 0.004; // a hair above the terrain
    inland = uv.x;
    ReceiveShadows(world);
    gl_Position = worldToClip * world;
}

#pragma fragment
uniform vec3 _SnowColor;
uniform vec3 _SideColor;
uniform vec3 _CoverColor; // the terrain's own, into which the surface fades at the coast
uniform vec3 _EarthColor;

// A speck in one square of every few, which flashes now and then.
float Sparkle() {
    vec2 grid = chunkPoint * _ChunkArea.zw * 2.0;
    vec2 square = floor(grid);
    vec2 luck = fract(square * vec2(0.3719, 0.6173) + square.yx * vec2(0.7549, 0.2887));
    luck = fract(luck * (luck.yx + 7.3) * 11.7);
    vec2 away = abs(grid - square - 0.2 - 0.6 * luck);
    float flash = 1.0 - 9.0 * abs(fract(luck.x * 17.0 + time * 0.22) - 0.5);
    return clamp((0.15 * flash - away.x - away.y) * 16.0, 0.0, 1.0);
}

void main() {
    vec4 relief = textureLod(_MainTex, chunkPoint, 0.0);
    float foot = min(relief.r / Foot, 1.0);
    float raised = clamp((relief.r - Foot) * 2.0, 0.0, 1.0);
    float detail = clamp(inland * 6.0 - 5.0, foot, 1.0);
    vec2 lean = (relief.gb * 2.0 - 1.0) * detail;
    vec3 facing = vec3(lean.x, sqrt(max(1.0 - dot(lean, lean), 0.0)), lean.y);

    // Rime pales the earth before the cover closes over it.
    float depth = mix(1.0, relief.a, detail);
    float cover = min(0.7 * depth + 0.5 * clamp((depth - 0.47) * 14.0, 0.0, 1.0), 1.0);
    float shade = 0.55 * foot - 1.6 * dot(lean, sunDirection.xz) * (1.0 - foot);
    vec3 paint = mix(_EarthColor, _CoverColor, cover) * mix(vec3(1.0), _SideColor, shade);
    // A drift is blue where it is low or turned from the sun, and its top is the whitest thing there is.
    float whiteness = clamp(raised * 0.5 + 0.8 * dot(facing, sunDirection) + 0.9 * facing.y - 1.04, 0.0, 1.0);
    paint = mix(paint, mix(_SideColor, _SnowColor, whiteness), min(raised * 6.0, 1.0));

    // On a slope a speck would be drawn out into a streak.
    float glint = 0.3 * Sparkle() * cover * step(0.93, facing.y) * step(0.99, inland);

    // Light is scattered inside snow, so it shades as if it were flatter than it is.
    facing = mix(facing, vec3(0.0, 1.0, 0.0), 0.5);
    float sunlit = Sunlit();
    fragment = vec4(paint * (Ambient(facing) + Sun(facing) * sunlit) + glint * sunlit, 1.0);
}
