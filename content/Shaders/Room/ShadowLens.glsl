// The room's shadow lens: a quad just in front of the camera that darkens the edges of the view with the warm ink of
// the paper, as the rim of a lens does. _Strength (0 unless set: then 0.35) is the darkness of the corners.
#include "Surface"

#ifdef FRAGMENT
uniform float _Strength;

void main() {
    vec2 offset = (vUv - 0.5) * 2.0;
    float reach = smoothstep(0.55, 1.45, length(offset));
    float strength = _Strength > 0.0 ? _Strength : 0.35;
    Output(vec4(0.26, 0.2, 0.17, reach * strength));
}
#endif
