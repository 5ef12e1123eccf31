// A graphic with light added to it: the flash of a pressed button. The alpha of _Color is the strength.
#include "Graphic"

#ifdef FRAGMENT
uniform vec4 _Color;

void main() {
    vec4 color = GraphicColor();
    color.rgb += _Color.rgb * _Color.a;
    Output(color);
}
#endif
