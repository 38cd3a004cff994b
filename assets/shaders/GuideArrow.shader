// Chevrons that march along a strip of length 1 which is stretched from the player to a target. They keep their size
// however far that is, keep clear of both ends, and go only the first few steps of a long way.
varying vec2 point; // world units across and along
varying float reach;

#pragma vertex
const float LongestReach = 10.0;
const float TargetGap = 0.8;

void main() {
    float stretch = max(length(objectToWorld[2].xyz), 0.001);
    reach = clamp(stretch - TargetGap, 0.0, LongestReach);
    point = vec2(position.x, position.z * reach);
    gl_Position = worldToClip * objectToWorld * vec4(position.xy, point.y / stretch, 1.0);
}

#pragma fragment
uniform vec4 _Color;
uniform vec3 _RimColor;

const float Start = 1.9;
const float Spacing = 1.9;
const float Speed = 2.2;
const vec2 Arm = vec2(0.72, -0.68);
const float Thickness = 0.27;
const float Rim = 0.1;

void main() {
    float along = (fract((point.y - time * Speed) / Spacing) - 0.5) * Spacing;
    float middle = point.y - along;
    float size = smoothstep(Start - 0.6, Start + 0.6, middle) * smoothstep(0.0, 1.4, reach - middle - 0.3);

    vec2 fromTip = vec2(abs(point.x), along) / max(size, 0.001) + vec2(0.0, Arm.y * 0.5);
    float edge = length(fromTip - Arm * clamp(dot(fromTip, Arm) / dot(Arm, Arm), 0.0, 1.0)) - Thickness;
    vec3 paint = mix(_Color.rgb, _RimColor, smoothstep(-0.025, 0.025, edge));
    fragment = Premultiplied(vec4(paint, _Color.a * (1.0 - smoothstep(Rim - 0.025, Rim + 0.025, edge))));
}
