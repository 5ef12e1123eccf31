// The shade that darkens the scene behind the busts of a side: ink from the graphic's bottom corner, thinning to 0.18
// of its strength at 0.6 of the way to the far edges and to nothing at them, reckoned in the graphic's own width and
// height. Worked out for each pixel, it costs far less than reading a texture of it.
#include "Graphic"

#ifdef FRAGMENT
const vec4 Ink = vec4(0.263, 0.204, 0.169, 0.45);

void main() {
    float reach = length(vUv);
    float strength = reach < 0.6 ? mix(1.0, 0.4, reach / 0.6) : mix(0.4, 0.0, clamp((reach - 0.6) / 0.4, 0.0, 1.0));
    Output(vec4(Ink.rgb, Ink.a * strength) * GraphicColor());
}
#endif
