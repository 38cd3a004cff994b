// Turns a chunk's paint into a relief. The red at the centre of a cell raises a pillow over it, which merges with those
// of its neighbours; alpha becomes ragged thin cover. All unevenness follows the world, so chunks meet without a seam.
#include "Blit.glsl"
#include "Noise.glsl"
#include "Snow/Relief.glsl"

#pragma fragment
const float CellSize = 3.0;
const float DriftHeight = 1.25;
const float LowestStanding = 0.85;
const mat2 Askew = mat2(0.8, 0.6, -0.6, 0.8); // keeps the noise's lattice out of line with the cells

// The four cells about this texel, in the order (0, 0), (1, 0), (0, 1), (1, 1).
struct Cells {
    vec2 first;
    vec4 standing;
    vec4 damage;
    vec4 heights;
};

vec4 PaintAt(vec2 world) {
    return textureLod(_MainTex, ChunkPoint(world), 0.0);
}

Cells CellsAbout(vec2 world) {
    vec2 index = floor(world / CellSize);
    const vec2 Next = vec2(1.0, 0.0);
    vec4 fill = vec4(PaintAt(index * CellSize).r, PaintAt((index + Next.xy) * CellSize).r,
                     PaintAt((index + Next.yx) * CellSize).r, PaintAt((index + 1.0) * CellSize).r);
    vec4 luck = vec4(Hash(index).x, Hash(index + Next.xy).x, Hash(index + Next.yx).x, Hash(index + 1.0).x);
    // The root makes the very first hit show.
    vec4 damage = sqrt(clamp((0.998 - fill) / (1.0 - LowestStanding), 0.0, 1.0));
    return Cells(index * CellSize, step(0.8, fill), damage, DriftHeight * (0.88 + 0.22 * luck) * (1.0 - 0.36 * damage));
}

// The height at a point, and how much of the ground about it stands under drifts.
vec2 Shape(Cells cells, vec2 world) {
    vec4 swell = Noise(Askew * world * 0.55);
    vec4 lumps = Noise(Askew * world * 1.5);
    vec2 local = world - cells.first + swell.xy * 0.2;

    vec2 blend = smoothstep(0.5, CellSize - 0.5, local);
    vec4 shares = vec4(1.0 - blend.x, blend.x, 1.0 - blend.x, blend.x) * vec2(1.0 - blend.y, blend.y).xxyy * cells.standing;
    float mass = dot(shares, vec4(1.0));
    shares /= max(mass, 0.001);
    float damage = dot(shares, cells.damage);

    // From the nearest centre, with the cell's edge at 1. The pillows meet in a soft crease.
    vec2 fromCenter = (0.5 * CellSize - abs(local - 0.5 * CellSize)) / (0.5 * CellSize);
    vec2 toEdge = sqrt((1.0 - fromCenter) * (1.0 - fromCenter) + 0.008);
    vec2 dome = 1.0 - (1.0 - toEdge) * (1.0 - toEdge) * (1.0 - 0.6 * toEdge);
    float pillow = mix(0.6, 1.0, 0.5 * dome.x * dome.y + 0.25 * (dome.x + dome.y));
    float crater = 1.0 - smoothstep(0.15, 0.75, length(fromCenter) + 0.12 * lumps.y);
    float top = dot(shares, cells.heights) * pillow + 0.07 * swell.z + 0.012 * lumps.x;
    top += damage * (0.08 * lumps.x - 0.42 * crater);

    float rise = clamp((mass - 0.42) / 0.58, 0.0, 1.0);
    return vec2(mix(0.03 * swell.w, top, rise * (2.0 - rise)), mass);
}

float Cover(vec2 world) {
    vec4 coarse = Noise(Askew * world * 0.7);
    vec4 fine = Noise(world * Askew * 1.9);
    vec2 point = world + coarse.xy * 0.16 + fine.xy * 0.06;
    const vec2 Apart = vec2(0.4, 0.17);
    float depth = 0.25 * (PaintAt(point + Apart).a + PaintAt(point - Apart).a + PaintAt(point + vec2(-Apart.y, Apart.x)).a +
                          PaintAt(point - vec2(-Apart.y, Apart.x)).a);
    // Hollows fill first, and even the longest snowfall leaves a few bare spots on a path.
    float needed = 0.6 + 0.24 * coarse.z + 0.12 * fine.z;
    return 0.5 + 0.5 * (depth - needed) / (depth < needed ? needed : 1.0 - needed);
}

void main() {
    vec2 world = _ChunkArea.xy + texCoord * _ChunkArea.zw;
    Cells cells = CellsAbout(world);
    const float Step = 0.06;
    vec2 here = Shape(cells, world - 0.5 * Step);
    vec2 slope = vec2(Shape(cells, world + vec2(0.5, -0.5) * Step).x, Shape(cells, world + vec2(-0.5, 0.5) * Step).x) - here.x;
    vec3 facing = normalize(vec3(-slope.x, Step, -slope.y));

    float level = Foot * min(here.y / 0.42, 1.0) + (1.0 - Foot) * step(0.42, here.y) * max(here.x, 0.0) / HighestDrift;
    fragment = vec4(level, facing.xz * 0.5 + 0.5, max(Cover(world), 0.2 + here.y));
}
