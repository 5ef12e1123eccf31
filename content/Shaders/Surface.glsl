// What every shader of a mesh or a sprite includes: the vertex stage, SurfaceColor() and Output(colour).

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vNormal;
VARYING vec3 vWorld;

#ifdef VERTEX
uniform mat4 _ViewProjection, _Model;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;

void main() {
    vec4 world = _Model * vec4(aPosition, 1.0);
    gl_Position = _ViewProjection * world;
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(_Model))) * aNormal;
    vUv = aUv;
    vColor = aColor;
}
#else
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragment;

vec4 SurfaceColor() {
#ifdef TEXTURES
    return vColor * _Color * texture(_MainTex, vUv, -0.5);
#else
    return vColor * _Color;
#endif
}

void Output(vec4 color) {
    fragment = color;
}
#endif
