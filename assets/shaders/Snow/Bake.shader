// Turns a chunk's paint into a relief. The red at the centre of a cell raises a pillow over it, which merges with those
// of its neighbours; alpha becomes ragged thin cover. All unevenness follows the world, so chunks meet without a seam.
#include "Blit.glsl"
#include "Noise.glsl"
#include "Snow/Relief.glsl"

#pragma fragment
const float CellSize = 3.0;
const float DriftHeight = 1.3;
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
    return Cells(index * CellSize, step(0.8, fill), damage, DriftHeight * (0.9 + 0.18 * luck) * (1.0 - 0.36 * damage));
}

// The height of the drifts at a point, the swell of the ground, and how much of what is about it stands under drifts.
vec3 Shape(Cells cells, vec2 world) {
    vec4 swell = Noise(Askew * world * 0.55);
    vec4 lumps = Noise(Askew * world * 1.5);
    vec2 local = world - cells.first + swell.xy * 0.2;

    vec2 far = smoothstep(0.4, CellSize - 0.4, local);
    vec4 shares = vec2(1.0 - far.x, far.x).xyxy * vec2(1.0 - far.y, far.y).xxyy * cells.standing;
    float mass = dot(shares, vec4(1.0));
    shares /= max(mass, 0.001);
    float damage = dot(shares, cells.damage);

    // 1 at the nearest centre and 0 at the cell's edge, where the pillows meet in a soft crease.
    vec2 toEdge = abs(local / (0.5 * CellSize) - 1.0);
    vec2 fromCenter = 1.0 - sqrt(toEdge * toEdge + 0.008);
    vec2 dome = 1.0 - fromCenter * fromCenter * (0.45 + 0.55 * fromCenter);
    float pillow = mix(0.56, 1.0, 0.5 * dome.x * dome.y + 0.25 * (dome.x + dome.y));
    float crater = 1.0 - smoothstep(0.1, 0.8, length(fromCenter) + 0.14 * lumps.y);
    float top = dot(shares, cells.heights) * pillow + 0.08 * swell.z + 0.014 * lumps.x;
    top += damage * (0.09 * lumps.x - 0.45 * crater);

    // The rim draws back at a crease, so that every cell bulges out by itself.
    mass *= 1.0 - 0.55 * (1.0 - mass) * (1.0 - max(dome.x, dome.y));
    float rise = smoothstep(0.2, 1.0, mass);
    rise = mix(rise, rise * (2.0 - rise), rise);
    // The wind has combed the open ground into low ripples.
    float ripple = sin(dot(world, vec2(-1.3, 2.1)) + 3.2 * swell.w) * 0.035 * (0.6 + swell.x);
    return vec3(top * rise, (ripple + 0.05 * swell.z + 0.014 * lumps.w) * (1.0 - rise), mass);
}

float Cover(vec2 world) {
    vec4 coarse = Noise(Askew * world * 0.7);
    vec4 fine = Noise(world * Askew * 1.7);
    vec2 point = world + coarse.xy * 0.16 + fine.xy * 0.06;
    const vec3 Apart = vec3(0.4, 0.17, -0.17);
    float depth = 0.25 * (PaintAt(point + Apart.xy).a + PaintAt(point - Apart.xy).a + PaintAt(point + Apart.zx).a +
                          PaintAt(point - Apart.zx).a);
    // Hollows fill first, and even the longest snowfall leaves bare spots on a path.
    float needed = 0.64 + 0.22 * coarse.z + 0.1 * fine.z;
    float closed = 0.5 + 0.5 * (depth - needed) / (depth < needed ? needed : 1.0 - needed);
    // Bare earth is mottled with rime, and strewn with crumbs of snow.
    float crumb = smoothstep(0.72, 0.95, Noise(Askew * world * 2.3).x + 0.15 * coarse.w);
    return max(closed, 0.12 + 0.06 * coarse.w + 0.04 * fine.w + 0.42 * crumb);
}

void main() {
    vec2 world = _ChunkArea.xy + texCoord * _ChunkArea.zw;
    Cells cells = CellsAbout(world);
    // Slopes are taken across about a texel, so that none is sharper than the relief can hold.
    const vec3 Reach = vec3(0.1, -0.1, 0.0);
    vec3 left = Shape(cells, world + Reach.yy), right = Shape(cells, world + Reach.xy);
    vec3 ahead = Shape(cells, world + Reach.zx);
    vec3 behind = 0.5 * (left + right), here = 0.5 * (ahead + behind);
    vec2 fall = (left - right).xy, drop = (behind - ahead).xy;
    vec3 facing = normalize(vec3(fall.x + fall.y, 2.0 * Reach.x, drop.x + drop.y));

    float level = Foot * smoothstep(0.0, 0.4, here.z) + (1.0 - Foot) * here.x / HighestDrift;
    fragment = vec4(level, facing.xz * 0.5 + 0.5, max(Cover(world), 1.45 * here.z));
}
