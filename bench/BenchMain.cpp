// The one entry point of the benchmark binary; each topic adds its own file.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
