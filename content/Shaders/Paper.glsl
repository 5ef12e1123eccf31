// Cut-outs, panels, their shadows and the glows of lamps. Each vertex comes lit in its colour, at 127/255 of the light's
// value so that a lamp can brighten it; the fog thickens with the distance in front of the eye. The vertex stage turns
// the light, the snow, the brightness and the fog into a factor and an addend for the texel, since a pixel of the
// rasteriser costs far more than a vertex.
// Keywords: GLOW (drawn additively, so the fog dims it) and OUTLINE (a rim round the texture's silhouette).

#ifndef OUTLINE
#define SHADES_TEXELS
#endif
#include "PaperVertex"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
out vec4 fragment;

#ifdef OUTLINE
uniform vec4 _FogColor;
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
    vec4 texel = texture(_MainTex, vUv, -0.5);
    fragment = vec4(texel.rgb * vScale.rgb + vOffset, texel.a * vScale.a);
}
#endif
#endif
