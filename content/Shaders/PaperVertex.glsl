// The vertex stage of paper: each vertex comes lit in its colour, and the fog thickens with the distance in front of
// the eye. Paper and the shaders drawn in its place include it.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING float vFog;
VARYING vec3 vWorld;

#ifdef VERTEX
uniform mat4 _ViewProjection, _Model;
uniform vec4 _Fog; // start, 1 / (end - start), 1 when on
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

void main() {
    vec4 world = _Model * vec4(aPosition, 1.0);
    gl_Position = _ViewProjection * world;
    vFog = _Fog.z * clamp((gl_Position.w - _Fog.x) * _Fog.y, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vWorld = world.xyz;
}
#endif
