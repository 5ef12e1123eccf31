// Draws a side bar of a wide window from a small copy of the content's edge beside it, tinted as its corners say. It
// does no more per pixel than sample and multiply, which a software rasteriser does fastest.
#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aTint;
out vec2 vUv;
out vec3 vTint;

void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vTint = aTint;
}
#else
uniform sampler2D _MainTex;
in vec2 vUv;
in vec3 vTint;
out vec4 fragment;

void main() {
    fragment = vec4(texture(_MainTex, vUv).rgb * vTint, 1.0);
}
#endif
