// Speed of one subirrigation calculation with the design texts.
#include <benchmark/benchmark.h>

#include "spacing/subirrigation.h"
#include "tests/support/recording_fields.h"

namespace {

void subirrigationDesignTexts(benchmark::State& state) {
  wexmoor::testing::RecordingFields fields;
  wexmoor::WorkingValues values;
  for (auto _ : state) {
    wexmoor::calculateSubirrigation(fields, values);
    fields.clearLog();
    fields.pickDiameter(-1);
    benchmark::DoNotOptimize(values.Spacing);
  }
}

BENCHMARK(subirrigationDesignTexts);

}  // namespace
