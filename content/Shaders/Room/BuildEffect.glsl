// A slot item while it is built: drawn as paper, it shows only below an edge that rises from _MinHeight to past
// _MaxHeight as _Frame goes from 0 to 1. The edge waves with the red of _AnimTex across the item and glows warm for
// _Amplitude below it.

#include "PaperVertex"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _AnimTex;
uniform vec4 _AnimRegion; // the wave's uv rectangle: min, max
uniform vec4 _FogColor;
uniform float _Snow;
uniform float _Frame;
uniform float _Amplitude;
uniform float _MinHeight;
uniform float _MaxHeight;
out vec4 fragment;

const float Headroom = 255.0 / 127.0;
const vec3 Glow = vec3(1.0, 0.86, 0.55);

void main() {
    vec4 color = texture(_MainTex, vUv, -0.5);
    color.rgb = mix(color.rgb, vec3(1.0), _Snow) * vColor.rgb * Headroom;
    color.a *= vColor.a;

    float across = fract((vWorld.x + vWorld.z) * 1.5);
    float wave = textureLod(_AnimTex, mix(_AnimRegion.xy, _AnimRegion.zw, vec2(across, 0.5)), 0.0).r;
    float edge = mix(_MinHeight - _Amplitude, _MaxHeight + _Amplitude, _Frame) + (wave - 0.5) * _Amplitude;
    float below = edge - vWorld.y;
    if (below < 0.0)
        discard;
    float band = 1.0 - clamp(below / max(_Amplitude, 0.0001), 0.0, 1.0);
    color.rgb = mix(color.rgb, Glow * Headroom * 0.6, band * 0.8 * (1.0 - _Frame * _Frame));

    color.rgb = mix(color.rgb, _FogColor.rgb, vFog);
    fragment = color;
}
#endif
