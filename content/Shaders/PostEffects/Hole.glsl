// The hole of the hole effects: how much of a point lies outside a round hole about _Center (x and y from -1 to 1
// across the view) that shrinks as _Value goes from 0 (the whole view open) to 1 (closed). _Edge softens its rim, as
// a share of the way from the centre to the farthest corner. The hole stays round on a view of any shape.

uniform float _Value, _Edge;
uniform vec4 _Center;

float HoleCover() {
    // The view's width over its height, from how fast uv runs across a pixel each way.
    float aspect = abs(dFdy(vUv.y)) / max(abs(dFdx(vUv.x)), 1e-6);
    vec2 scale = vec2(aspect, 1.0);
    vec2 offset = ((vUv * 2.0 - 1.0) - _Center.xy) * scale;
    float farthest = length((1.0 + abs(_Center.xy)) * scale);
    float edge = max(_Edge, 0.0) * farthest;
    float radius = (1.0 - clamp(_Value, 0.0, 1.0)) * (farthest + edge);
    return smoothstep(radius - edge - 1e-4, radius, length(offset));
}
