// Laid over the whole view of a camera: darkens it to black as _Value goes from 0 to 1.
#include "Surface"

#ifdef FRAGMENT
uniform float _Value;

void main() {
    Output(vec4(0.0, 0.0, 0.0, clamp(_Value, 0.0, 1.0)));
}
#endif
