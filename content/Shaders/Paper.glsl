// Cut-outs, panels, their shadows and the glows of lamps. Each vertex comes lit in its colour, at 127/255 of the light's
// value so that a lamp can brighten it; the fog thickens with the distance in front of the eye.
// Keywords: GLOW (drawn additively, so the fog dims it) and OUTLINE (a rim round the texture's silhouette).

#include "PaperVertex"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _FogColor;
uniform float _Snow;
uniform float _Brightness, _Opacity; // 1 unless a renderer's values dim it
out vec4 fragment;

const float Headroom = 255.0 / 127.0;

#ifdef OUTLINE
uniform vec4 _OutlineColor;
uniform vec2 _OutlineReach; // the width in uv units, across and up
uniform vec4 _Region;       // the silhouette's uv rectangle: min, max

float AlphaAt(vec2 uv) {
    bool inside = all(greaterThanEqual(uv, _Region.xy)) && all(lessThanEqual(uv, _Region.zw));
    return inside ? textureLod(_MainTex, uv, 0.0).a : 0.0;
}

void main() {
    // Twelve points on a circle of the width around the pixel: any of them on the silhouette puts the pixel on the rim.
    float alpha = AlphaAt(vUv);
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.5235988;
        alpha = max(alpha, AlphaAt(vUv + _OutlineReach * vec2(cos(angle), sin(angle))));
    }
    fragment = vec4(mix(_OutlineColor.rgb, _FogColor.rgb, vFog), _OutlineColor.a * vColor.a * alpha);
}
#else
void main() {
    vec4 color = texture(_MainTex, vUv, -0.5) * _Color;
    color.rgb = mix(color.rgb, vec3(1.0), _Snow) * vColor.rgb * Headroom;
    color.rgb *= _Brightness;
    color.a *= vColor.a * _Opacity;
#ifdef GLOW
    color.rgb *= 1.0 - vFog;
#else
    color.rgb = mix(color.rgb, _FogColor.rgb, vFog);
#endif
    fragment = color;
}
#endif
#endif
