// Laid over the whole view of a camera: black outside a hole that closes as _Value goes from 0 to 1.
#include "Surface"

#ifdef FRAGMENT
#include "PostEffects/Hole"

void main() {
    Output(vec4(0.0, 0.0, 0.0, HoleCover()));
}
#endif
