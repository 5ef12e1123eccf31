// Laid over the whole view of a camera: outside a hole that closes as _Value goes from 0 to 1 lies a dream, the
// texture _SecondTex repeated _SecondTexScale times across the view's height, drifting by _SecondTextureSpeed views
// a second, with the colour _Tint added.
#include "Surface"

#ifdef FRAGMENT
#include "PostEffects/Hole"

uniform sampler2D _SecondTex;
uniform float _SecondTexScale, _SecondTextureSpeed, _Time;
uniform vec4 _Tint;

void main() {
    float aspect = abs(dFdy(vUv.y)) / max(abs(dFdx(vUv.x)), 1e-6);
    vec2 uv = vUv * vec2(aspect, 1.0) * max(_SecondTexScale, 1e-3) + vec2(_Time * _SecondTextureSpeed);
    vec4 dream = texture(_SecondTex, uv);
    Output(vec4(min(dream.rgb + _Tint.rgb, 1.0), dream.a * HoleCover()));
}
#endif
