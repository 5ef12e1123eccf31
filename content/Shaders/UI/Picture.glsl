// A picture as far as it is painted: the other cells are pale grey, and empty ones white.
#include "Graphic"

#ifdef FRAGMENT
uniform sampler2D _DrawingTex;

void main() {
    vec4 picture = GraphicColor();
    float painted = texture(_DrawingTex, vUv).r;
    float grey = mix(0.62, 1.0, dot(picture.rgb, vec3(0.299, 0.587, 0.114)));
    Output(vec4(mix(vec3(grey), picture.rgb, painted), picture.a));
}
#endif
