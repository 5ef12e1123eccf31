// Copies back what a material's cache kept: each pixel takes its own texel of a texture of the viewport's size, so the
// frame gets the very colours that drawing the triangles with the material would have given it. Under an orthographic
// camera the texel is found by an interpolated point, which a software rasteriser samples far faster than a fetch at
// the fragment's position; FETCH does the latter, for any camera.
#ifdef VERTEX
uniform mat4 _ViewProjection;
layout(location = 0) in vec4 aPosition;
out vec2 vScreen;

void main() {
    gl_Position = _ViewProjection * vec4(aPosition.xyz, 1.0);
    vScreen = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _CacheOrigin; // the lower left of the viewport in the target
in vec2 vScreen;
out vec4 fragment;

void main() {
#ifdef FETCH
    fragment = texelFetch(_MainTex, ivec2(gl_FragCoord.xy - _CacheOrigin.xy), 0);
#else
    fragment = texture(_MainTex, vScreen);
#endif
}
#endif
