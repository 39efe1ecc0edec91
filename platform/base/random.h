#pragma once

#include <cstdint>
#include <string>

#include "platform/base/maths.h"

/// The one source of randomness. The same seed gives the same draws on every machine.
namespace Platform::Random {

void Seed(std::uint64_t seed);

/// From 0 up to but not including 1.
float Value();
/// Both ends are possible.
float Range(float min, float max);
/// From `min` up to but not including `max`; `min` when they are equal. The bounds may come in either order.
int Range(int min, int max);

Vector3 OnUnitSphere();

/// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string Guid();
/// The same form, drawn from the machine rather than from the seed: another one in every run, and it leaves the seeded
/// draws as they are.
std::string UniqueGuid();

}  // namespace Platform::Random
