// The vertex stage of paper: each vertex comes lit in its colour, and the fog thickens with the distance in front of
// the eye. Paper and the shaders drawn in its place include it. With SHADES_TEXELS defined it also works out what a
// pixel does to its texel: the light, the snow, the brightness, the opacity and the fog are the same for every texel
// near a vertex, so they come to a factor and an addend there, and each pixel pays for one multiply-add.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING float vFog;
VARYING vec3 vWorld;
#ifdef SHADES_TEXELS
VARYING vec4 vScale;  // what the texel is multiplied by
VARYING vec3 vOffset; // and what is added to its colour after
#endif

#ifdef VERTEX
uniform mat4 _ViewProjection, _Model;
uniform vec4 _Fog; // start, 1 / (end - start), 1 when on
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
#ifdef SHADES_TEXELS
uniform vec4 _Color, _FogColor;
uniform float _Snow;
uniform float _Brightness, _Opacity, _WholeOpacity; // 1 unless a renderer's values dim it

// The vertex colours carry the light at 127/255 of its value, so that a lamp can brighten it.
const float Headroom = 255.0 / 127.0;
#endif

void main() {
    vec4 world = _Model * vec4(aPosition, 1.0);
    gl_Position = _ViewProjection * world;
    vFog = _Fog.z * clamp((gl_Position.w - _Fog.x) * _Fog.y, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vWorld = world.xyz;
#ifdef SHADES_TEXELS
    // mix(texel * _Color, white, _Snow) * light, then into the fog: a glow, drawn additively, only fades in it.
    vec3 light = aColor.rgb * (Headroom * _Brightness) * (1.0 - vFog);
    vScale = vec4(_Color.rgb * (1.0 - _Snow) * light, _Color.a * aColor.a * _Opacity * _WholeOpacity);
    vOffset = _Snow * light;
#ifndef GLOW
    vOffset += _FogColor.rgb * vFog;
#endif
#endif
}
#endif
