/*
 * Shapes the raw bits of one shared generator into numbers, directions and identifiers. The seeded
 * draws all pass through `Bits` and advance the same sequence, so adding or reordering calls
 * changes later results. `UniqueGuid` shares only the formatting.
 */
#include "platform/base/random.h"

#include <fmt/format.h>

#include <random>

#include "platform/base/engine_local.h"
#include "platform/base/function_ref.h"

namespace Platform {
namespace {

// The standard fixes what this engine draws, but not what its distributions make of it, so we shape the bits here.
EngineLocal<std::mt19937_64> generator;

std::uint64_t Bits(int count) { return (*generator)() >> (64 - count); }

std::string FormatGuid(FunctionRef<std::uint64_t(int count)> bits) {
    // The fixed bits mark a random (version 4) UUID. Braces evaluate left to right, which fixes
    // the order of the draws.
    const std::uint64_t groups[] = {bits(32), bits(16), bits(12) | 0x4000, bits(14) | 0x8000, bits(48)};
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", groups[0], groups[1], groups[2], groups[3], groups[4]);
}

}  // namespace

void Random::Seed(std::uint64_t seed) { generator->seed(seed); }

// A float holds 24 bits exactly, so the largest draw can't round up to 1.
float Random::Value() { return float(Bits(24)) / float(1 << 24); }

float Random::Range(float min, float max) { return Lerp(min, max, float(Bits(24)) / float((1 << 24) - 1)); }

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 bits to the span: from 2 to 5, a draw of half the range gives 1.5, cut to 1, hence
    // 3.
    const auto offset = std::int64_t(Bits(32) * std::uint64_t(std::abs(span)) >> 32);
    return int(span < 0 ? min - offset : min + offset);
}

Vector3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Value() * 2 * PI;
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string Random::Guid() {
    return FormatGuid([](int count) { return Bits(count); });
}

std::string Random::UniqueGuid() {
    std::random_device device;
    return FormatGuid([&](int count) { return (std::uint64_t{device()} << 32 | device()) >> (64 - count); });
}

}  // namespace Platform
