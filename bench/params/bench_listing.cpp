// A parameter document from scratch: defaults for a model, then the listing
// texts of all 156 parameters (what a new document or a drive read costs).
#include <benchmark/benchmark.h>

#include "params/defaults.h"
#include "params/display.h"
#include "document/records.h"

static void BM_BuildAndFormatParameterList(benchmark::State& state) {
    ResetDocumentRecords();
    DocumentState.ModelCode = 475;
    for (auto _ : state) {
        BuildParamList(false);
        FormatParamValues(true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildAndFormatParameterList);
