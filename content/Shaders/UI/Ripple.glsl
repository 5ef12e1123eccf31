// A disc that spreads from _MousePos until it covers the image. The image's red is the progress, its alpha the opacity.
#include "Graphic"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _MousePos;
uniform float _Aspect;

void main() {
    vec2 stretch = vec2(_Aspect, 1.0);
    float reach = length(max(_MousePos.xy, 1.0 - _MousePos.xy) * stretch);
    float outside = length((vUv - _MousePos.xy) * stretch) - vColor.r * reach;
    float inside = clamp(-outside * PixelsPerUnit(vUv * stretch), 0.0, 1.0);
    Output(vec4(_Color.rgb, _Color.a * vColor.a * inside));
}
#endif
