#include "fktint/random_generator.h"

namespace {
// The standard Mersenne Twister with its documented default seed: a known,
// portable sequence.
std::mt19937_64 generator;
}  // namespace

double drawUniform() { return static_cast<double>(generator() >> 11) * 0x1.0p-53; }

void reseedRandomGenerator() { generator.seed(std::mt19937_64::default_seed); }

PreservedRandomSequence::PreservedRandomSequence() : saved_(generator) {}

PreservedRandomSequence::~PreservedRandomSequence() { generator = saved_; }
