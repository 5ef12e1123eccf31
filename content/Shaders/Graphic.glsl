// What every shader of a UI graphic includes: the vertex stage, GraphicColor() and Output(colour).
// The batcher defines SHAPES, GLYPHS, TEXTURES, MORE_TEXTURES, CLIP, ROUND_MASK and SPRITE_MASK for batches that need them.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vClip;          // distances to the four sides of the clip rectangle
flat VARYING vec4 vEdge;     // a shape's colour between its two boxes
flat VARYING vec4 vOuter;    // half size, radius, blur; for a glyph: thickening, -, -, blur
flat VARYING vec4 vInner;    // half size, radius, rise
flat VARYING float vPaint;   // 0 solid, 1 shape, 2 glyph, from 3 a texture
#if defined(ROUND_MASK) || defined(SPRITE_MASK)
VARYING vec2 vMaskPoint;
flat VARYING vec4 vMaskBox;
#endif

#ifdef VERTEX
uniform mat4 _ViewProjection;
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aEdge;
layout(location = 4) in vec4 aOuter;
layout(location = 5) in vec4 aInner;
layout(location = 6) in vec4 aClip;
layout(location = 7) in vec2 aMaskPoint;
layout(location = 8) in vec4 aMaskBox;

void main() {
    gl_Position = _ViewProjection * vec4(aPosition.xyz, 1.0);
    vPaint = aPosition.w;
    vUv = aUv;
    vColor = aColor;
    vEdge = aEdge;
    vOuter = aOuter;
    vInner = aInner;
    vClip = aClip;
#if defined(ROUND_MASK) || defined(SPRITE_MASK)
    vMaskPoint = aMaskPoint;
    vMaskBox = aMaskBox;
#endif
}
#else
uniform sampler2D _MainTex, _SecondTex, _GlyphTex, _MaskTex;
out vec4 fragment;

// The distances that a glyph texel's range stands for, in texels.
const float GlyphRange = 18.0;
// In pixels. It keeps the thin strokes of small text from washing out.
const float GlyphWeight = 0.1;

float BoxDistance(vec2 point, vec3 box) {
    vec2 corner = abs(point) - box.xy + box.z;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - box.z;
}

float PixelsPerUnit(vec2 point) {
    vec4 change = vec4(dFdx(point), dFdy(point));
    return inversesqrt(0.5 * dot(change, change) + 1e-12);
}

// How much of a pixel lies inside an edge that is `outside` away, given in widths of its transition.
float Coverage(float outside) {
    return clamp(0.5 - outside, 0.0, 1.0);
}

float BlurredCoverage(float outside, float sharpness, float blur) {
    float cover = Coverage(outside * min(sharpness, 1.0 / max(blur, 1e-6)));
    return blur > 0.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
}

// The graphic as it would be drawn without a material: straight alpha, already tinted.
vec4 GraphicColor() {
    vec4 color = vColor;
#if defined(SHAPES) || defined(GLYPHS)
    float sharpness = PixelsPerUnit(vUv);
#endif
#ifdef SHAPES
    float inner = Coverage(BoxDistance(vUv - vec2(0.0, vInner.w), vInner.xyz) * sharpness);
    float outer = BlurredCoverage(BoxDistance(vUv, vOuter.xyz), sharpness, vOuter.w);
    inner = vInner.x < 0.0 ? 0.0 : inner;
    vec4 shape = mix(vEdge, vColor, inner);
    shape.a *= outer;
    color = vPaint == 1.0 ? shape : color;
#endif
#ifdef GLYPHS
    float outside = (0.5 - textureLod(_GlyphTex, vUv / vec2(textureSize(_GlyphTex, 0)), 0.0).r) * GlyphRange;
    outside -= vOuter.x + GlyphWeight / sharpness;
    color.a *= vPaint == 2.0 ? BlurredCoverage(outside, sharpness, vOuter.w) : 1.0;
#endif
#ifdef TEXTURES
    vec4 first = texture(_MainTex, vUv, -0.5);
    color *= vPaint == 3.0 ? first : vec4(1.0);
#endif
#ifdef MORE_TEXTURES
    vec4 second = texture(_SecondTex, vUv, -0.5);
    color *= vPaint == 4.0 ? second : vec4(1.0);
#endif
    return color;
}

// Writes a colour with straight alpha, cut by the graphic's masks.
void Output(vec4 color) {
#ifdef CLIP
    vec2 clip = clamp(min(vClip.xy, vClip.zw), 0.0, 1.0);
    color.a *= clip.x * clip.y;
#endif
#ifdef ROUND_MASK
    float inside = Coverage(BoxDistance(vMaskPoint, vMaskBox.xyz) * PixelsPerUnit(vMaskPoint));
    color.a *= vMaskBox.w > 0.0 ? inside : 1.0;
#endif
#ifdef SPRITE_MASK
    vec2 within = clamp(vMaskPoint, vMaskBox.xy, vMaskBox.zw);
    color.a *= texture(_MaskTex, within).a * float(within == vMaskPoint);
#endif
    fragment = color;
}
#endif
