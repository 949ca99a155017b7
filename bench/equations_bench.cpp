// Speed of the equivalent depth over its three branches.
#include <benchmark/benchmark.h>

#include "spacing/equivalent_depth.h"

namespace {

// Each case fixes d and L for its whole run, so the timings of the branches stay apart.
void equivalentDepthBranch(benchmark::State& state, float d, float L) {
  for (auto _ : state) {
    // The result goes nowhere else, so without this the compiler could drop the call.
    benchmark::DoNotOptimize(wexmoor::equivalentDepth(d, L, 0.008f));
  }
}

BENCHMARK_CAPTURE(equivalentDepthBranch, small_x_de_equals_d, 0.0f, 100.0f);
BENCHMARK_CAPTURE(equivalentDepthBranch, closed_form, 2.0f, 100.0f);
BENCHMARK_CAPTURE(equivalentDepthBranch, series_near_half, 8.0f, 100.0f);
BENCHMARK_CAPTURE(equivalentDepthBranch, series_large_x, 2.0f, 4.0f);

}  // namespace
