/*
 * Measures decoding a painting as a ratio to decompressing the same bytes, on a picture made to be
 * hard to compress.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "catalogue/formats/painting_file.h"
#include "figures.h"
#include "runtime/data/gzip.h"

using namespace TansyBrook;

namespace {

/// The worst case for runs: 256 x 256 cells of 40 colours at random.
std::string NoisePainting() {
    // The fixed seed gives the same cells on every run. Red takes 40 values, from 0 to 39 * 6 =
    // 234, so it fits in a byte.
    std::mt19937 random(1);
    CellImage image = CellImage::Filled(256, 256, {});
    for (Color32& cell : image.Cells)
        cell = {static_cast<uint8_t>(random() % 40 * 6), 90, 160, 255};
    return BinaryPaintingSerializer::TrySerialize({.Name = "Noise"}, image).value();
}

void DecodePainting(benchmark::State& state) {
    const std::string file = NoisePainting();
    ReportRatio(state, "decode_vs_inflate",
                Timed([&] { benchmark::DoNotOptimize(BinaryPaintingDeserializer::TryDeserializeTexture(file)); }),
                Timed([&] { benchmark::DoNotOptimize(Gzip::Decompress(file)); }));
}

BENCHMARK(DecodePainting)->Iterations(501);

} // namespace
