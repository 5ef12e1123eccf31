// Draws a sprite or a mesh that has no material of its own.
#include "Surface"

#ifdef FRAGMENT
void main() {
    Output(SurfaceColor());
}
#endif
