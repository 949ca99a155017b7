// Speed of one transient spacing and one transient time calculation with the default inputs.
#include <benchmark/benchmark.h>

#include "spacing/transient.h"
#include "tests/support/recording_fields.h"

namespace {

void transientCalculation(benchmark::State& state, bool timeMode) {
  wexmoor::testing::RecordingFields fields;
  if (timeMode) fields.select(wexmoor::Option::optTime, wexmoor::Option::optSpacing);
  wexmoor::WorkingValues values;
  for (auto _ : state) {
    wexmoor::calculateTransient(fields, values);
    fields.clearLog();
    benchmark::DoNotOptimize(values.Spacing);
    benchmark::DoNotOptimize(values.Time);
  }
}

BENCHMARK_CAPTURE(transientCalculation, spacing_for_one_day, false);
BENCHMARK_CAPTURE(transientCalculation, time_for_80_ft, true);

}  // namespace
