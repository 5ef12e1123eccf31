// Draws a graphic that has no material of its own.
#include "Graphic"

#ifdef FRAGMENT
void main() {
    Output(GraphicColor());
}
#endif
