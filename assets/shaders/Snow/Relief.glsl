// What the bake leaves for the surface:
//   red          the height of a drift; the values below Foot tell level ground how near one is
//   green, blue  the x and z of the normal, about 0.5
//   alpha        the depth of thin cover, whose edge is at 0.5
const float Foot = 0.2;
const float HighestDrift = 1.5; // as in SnowSurface.cpp

uniform vec4 _ChunkArea; // its corner in the world, and its size

vec2 ChunkPoint(vec2 world) {
    return (world - _ChunkArea.xy) / _ChunkArea.zw;
}
