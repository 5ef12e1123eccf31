// A graphic that can lose its colour and be washed with another: disabled buttons, locked items, flashes.
#include "Graphic"

#ifdef FRAGMENT
uniform float _Grayscale;
uniform vec4 _FlashColor;
uniform float _FlashAmount;

void main() {
    vec4 color = GraphicColor();
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _Grayscale);
    color.rgb = mix(color.rgb, _FlashColor.rgb, _FlashAmount);
    Output(color);
}
#endif
