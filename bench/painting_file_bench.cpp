#include <random>

#include <benchmark/benchmark.h>

#include "catalogue/formats/painting_file.h"
#include "ratio.h"
#include "runtime/gzip.h"

using namespace TansyBrook;

namespace {

/// The worst case for runs: 256 x 256 cells of 40 colours at random.
std::string NoisePainting() {
    std::mt19937 random(1);
    CellImage image = CellImage::Filled(256, 256, {});
    for (Color32& cell : image.Cells)
        cell = {static_cast<uint8_t>(random() % 40 * 6), 90, 160, 255};
    return BinaryPaintingSerializer::TrySerialize({.Name = "Noise"}, image).value();
}

void ReadNoisePainting(benchmark::State& state, auto read) {
    const std::string file = NoisePainting();
    for (auto _ : state)
        benchmark::DoNotOptimize(read(file));
}

BENCHMARK_CAPTURE(ReadNoisePainting, Inflate, [](std::string_view file) { return Gzip::Decompress(file); });
BENCHMARK_CAPTURE(ReadNoisePainting, Texture, BinaryPaintingDeserializer::TryDeserializeTexture);
BENCHMARK_CAPTURE(ReadNoisePainting, Metadata, BinaryPaintingDeserializer::TryDeserializeMetadata);
const BenchmarkRatio DecodeVsInflate("decode_vs_inflate", "ReadNoisePainting/Texture", "ReadNoisePainting/Inflate");

} // namespace
