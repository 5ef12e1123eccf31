// _Color2 spreads over _Color1 from _CenterUv. A paler rim runs ahead of it until _OffsetProgress reaches zero.
#include "Surface"

#ifdef FRAGMENT
uniform vec4 _Color1, _Color2, _CenterUv;
uniform float _Progress, _OffsetProgress, _Selected;

void main() {
    float away = distance(vUv, _CenterUv.xy) / sqrt(2.0);
    float front = _Progress * 1.02;
    float rim = 1.0 - smoothstep(front - 0.02, front, away);
    float body = 1.0 - smoothstep(-0.02, 0.0, away - front - _OffsetProgress * 0.5);
    vec4 color = mix(_Color1, _Color2, 0.5 * (rim + min(rim, body)));
    color.rgb *= 1.0 - 0.2 * _Selected * (1.0 - rim);
    Output(SurfaceColor() * color);
}
#endif
