// Soft daylight from the upper left, for solid things.
#include "Surface"

#ifdef FRAGMENT
const vec3 ToSun = vec3(-0.36, 0.80, -0.48);
const vec3 Shade = vec3(0.62, 0.60, 0.68);
const vec3 Sun = vec3(1.04, 1.02, 0.98);

void main() {
    vec4 color = SurfaceColor();
    color.rgb *= mix(Shade, Sun, dot(normalize(vNormal), ToSun) * 0.5 + 0.5);
    Output(color);
}
#endif
