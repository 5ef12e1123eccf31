// A picture while it is painted: all its cells, numbers, grid lines and marks on one quad. It has no branches and reads
// four texels a pixel, since it often fills the screen of a software rasteriser; three while the picture has no marks,
// which the surface tells with the keyword MARKS. The testers' global keywords: DISABLE_HIGHLIGHTING leaves the selected
// colour's cells unmarked, TRANSPARENT_NOT_HIGHLIGHTED_DIGITS shows only the selected colour's numbers, and
// MORE_ACCURATE_CELL_UV keeps each pixel's place inside its cell, off the edges where a number would read its neighbour.
#include "Graphic"

#ifdef FRAGMENT
uniform sampler2D _ImageCombinedTex; // fill; column and row of the number, in tenths; a bit for each side with a line
uniform sampler2D _ErrorDrawingTex;  // the wrong colour, fading in alpha
uniform sampler2D _NumbersTex;
uniform vec4 _SelectedColor, _BackgroundColor;
uniform float _CameraDistance;       // 1 when the camera is too far away for painting

const vec3 Ink = vec3(0.263, 0.204, 0.169);
const vec3 MutedInk = vec3(0.50, 0.43, 0.37);
const vec3 LineColor = vec3(0.85, 0.82, 0.77);
const vec3 SelectedPaper = vec3(0.74, 0.71, 0.67);
const vec3 Luminance = vec3(0.299, 0.587, 0.114);
// The span of the numbers' distance field, in cells.
const float NumberRange = GlyphRange / 80.0;

void main() {
    ivec2 size = textureSize(_ImageCombinedTex, 0);
    vec2 point = vUv * vec2(size);
#ifdef MORE_ACCURATE_CELL_UV
    point = floor(point) + clamp(fract(point), 0.002, 0.998);
#endif
    float pixels = PixelsPerUnit(point);
    ivec2 cell = clamp(ivec2(point), ivec2(0), size - 1);
    vec2 within = point - vec2(cell);

    vec4 target = texelFetch(_MainTex, cell, 0);
    vec4 state = texelFetch(_ImageCombinedTex, cell, 0);
#ifdef MARKS
    vec4 mark = texelFetch(_ErrorDrawingTex, cell, 0);
#else
    vec4 mark = vec4(0.0);
#endif
    float field = textureLod(_NumbersTex, (floor(state.gb * 10.0 + 0.5) + within) * 0.1, 0.0).r;

    vec3 fromSelected = target.rgb - _SelectedColor.rgb;
    float selected = float(dot(fromSelected, fromSelected) < 4e-6);
#ifdef TRANSPARENT_NOT_HIGHLIGHTED_DIGITS
    float digits = selected;
#else
    float digits = 1.0;
#endif
#ifdef DISABLE_HIGHLIGHTING
    selected = 0.0;
#endif
    bool empty = dot(target, vec4(1.0)) > 3.999;
    // Detail goes as the camera leaves, and when a cell has too few pixels to hold it.
    float detail = (1.0 - smoothstep(0.6, 1.0, _CameraDistance)) * smoothstep(6.0, 13.0, pixels);
    // A digit stands under a third of its cell high: the numbers come in only once that is big enough to read, some
    // 11 pixels from 35-pixel cells on, rather than as specks over the whole picture.
    float readable = smoothstep(24.0, 35.0, pixels);

    // From afar the paper shows the picture in pale greys, which wane to a trace as the cells grow.
    float shade = 1.0 - dot(target.rgb, Luminance);
    float preview = mix(1.0, mix(0.45, 0.08, smoothstep(14.0, 40.0, pixels)), detail);
    vec3 paper = 1.0 - (0.04 + 0.36 * shade) * preview * vec3(0.92, 1.0, 1.1);
    vec3 color = mix(paper, SelectedPaper * mix(0.74, 1.0, detail), selected);
    color = mix(color, mark.rgb, mark.a * 0.6);

    float darkMark = mark.a * float(dot(mark.rgb, Luminance) < 0.35);
    vec3 ink = mix(mix(MutedInk, Ink, max(selected, mark.a)), vec3(1.0), darkMark);
    float outsideNumber = (0.5 - field) * NumberRange + 0.004 * (1.0 - selected);
    color = mix(color, ink, Coverage(outsideNumber * pixels - GlyphWeight) * detail * readable * digits);

    // Paint spreads from the middle as a drop that squares up as it reaches the sides.
    float fill = state.r;
    vec2 fromMiddle = within - 0.5;
    float outsideDrop = BoxDistance(fromMiddle, 0.56 * fill * vec3(1.0, 1.0, 1.0 - fill * fill * fill));
    float painted = fill > 0.998 ? 1.0 : Coverage(outsideDrop * pixels) * min(fill * 2.0, 1.0);
    color = empty ? _BackgroundColor.rgb : mix(color, target.rgb, painted);

    // A line is centred on the border between two cells, each of which draws its half.
    int sides = int(state.a * 255.0 + 0.5);
    bvec2 hasLine = notEqual(sides & ivec2(fromMiddle.x < 0.0 ? 1 : 4, fromMiddle.y < 0.0 ? 2 : 8), ivec2(0));
    vec2 toSide = (0.5 - abs(fromMiddle)) * pixels;
    vec2 lines = clamp(clamp(pixels * 0.016, 0.5, 1.5) + 0.5 - toSide, 0.0, 1.0) * vec2(hasLine);
    vec3 line = mix(LineColor * paper, mix(color, vec3(1.0), 0.14), empty ? 0.0 : painted);
    color = mix(color, line, max(lines.x, lines.y) * detail);

    Output(vec4(color, empty ? _BackgroundColor.a : 1.0) * vColor);
}
#endif
