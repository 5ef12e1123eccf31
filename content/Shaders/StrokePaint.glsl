// Shows the surface outwards from _CenterUv, and all of it at a _Progress of one.
#include "Surface"

#ifdef FRAGMENT
uniform vec4 _CenterUv;
uniform float _Progress;

void main() {
    float front = _Progress * 1.02;
    vec4 color = SurfaceColor();
    color.a *= 1.0 - smoothstep(front - 0.02, front, distance(vUv, _CenterUv.xy) / sqrt(2.0));
    Output(color);
}
#endif
