// Four unrelated numbers from 0 to 1 for a point of the integer lattice.
vec4 Hash(vec2 point) {
    vec4 mixed = fract(point.xyxy * vec4(0.1317, 0.1173, 0.0931, 0.1459));
    mixed += dot(mixed, mixed.wzxy + 27.17);
    return fract((mixed.xxyz + mixed.yzzw) * mixed.zywx);
}

// Four unrelated smooth noises from -1 to 1.
vec4 Noise(vec2 point) {
    vec2 corner = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, point - corner);
    vec4 near = mix(Hash(corner), Hash(corner + vec2(1.0, 0.0)), blend.x);
    vec4 far = mix(Hash(corner + vec2(0.0, 1.0)), Hash(corner + 1.0), blend.x);
    return mix(near, far, blend.y) * 2.0 - 1.0;
}
