// The result benchmarks count heap bytes with the one allocation meter of the
// contracts benchmarks; a second copy of the allocator hooks would drift.
#include "bench/helvanekit/contracts/AllocationMeter.cpp"  // NOLINT(bugprone-suspicious-include)
