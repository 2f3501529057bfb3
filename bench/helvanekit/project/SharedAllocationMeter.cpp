// The project benchmarks count heap bytes with the one allocation meter of
// the contracts benchmarks.
#include "bench/helvanekit/contracts/AllocationMeter.cpp"  // NOLINT(bugprone-suspicious-include)
