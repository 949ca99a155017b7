// Speed of one steady-state spacing calculation with each equation, defaults as typed.
#include <benchmark/benchmark.h>

#include "spacing/steady_state.h"
#include "tests/support/recording_fields.h"

namespace {

using wexmoor::Option;

void steadyStateSpacing(benchmark::State& state, Option equation, Option other) {
  wexmoor::testing::RecordingFields fields;
  fields.select(equation, other);
  // Fields and values are built once, outside the timed loop, so their construction is not
  // measured and the values of one pass are still there in the next.
  wexmoor::WorkingValues values;
  for (auto _ : state) {
    wexmoor::calculateSteadyState(fields, values);
    // This clearing runs inside the loop and is therefore part of the measured time.
    fields.clearLog();
    benchmark::DoNotOptimize(values.Spacing.value());
  }
}

BENCHMARK_CAPTURE(steadyStateSpacing, hooghoudt, Option::optHoog, Option::optKirk);
BENCHMARK_CAPTURE(steadyStateSpacing, kirkham, Option::optKirk, Option::optHoog);

}  // namespace
