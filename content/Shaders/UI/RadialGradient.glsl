// A round gradient over a graphic, from _ColorA at the centre to _ColorB at the rim. _Transform holds the centre in uv
// units and the radii across and up; _Hardness is how much of the way stays _ColorA before the blend begins.
#include "Graphic"

#ifdef FRAGMENT
uniform vec4 _Transform, _ColorA, _ColorB;
uniform float _Hardness;

void main() {
    vec2 radii = max(_Transform.zw * 0.5, vec2(1e-4));
    float reach = length((vUv - _Transform.xy) / radii);
    float blend = clamp((reach - _Hardness) / max(1.0 - _Hardness, 1e-4), 0.0, 1.0);
    Output(mix(_ColorA, _ColorB, blend) * GraphicColor());
}
#endif
