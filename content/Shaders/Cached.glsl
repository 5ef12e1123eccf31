// Copies back what a material's cache kept: each pixel takes its own texel of a texture of the target's size, so the
// frame gets the very colours that drawing the triangles with the material would have given it.
#include "Graphic"

#ifdef FRAGMENT
uniform vec4 _CacheOrigin; // the lower left of the viewport in the target

void main() {
    fragment = texelFetch(_MainTex, ivec2(gl_FragCoord.xy - _CacheOrigin.xy), 0);
}
#endif
