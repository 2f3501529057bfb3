#pragma once

#include <vector>

namespace platform {

// One stored value of a sparse matrix.
struct SparseEntry {
    int row = 0;
    int column = 0;
    float value = 0;
};

// The rows of U·Σ of the best rank-`rank` approximation of a `rows`×`columns`
// sparse matrix, in row-major order (`rows`×`rank` values). Found by a
// randomized range finder with `samples` probes (at least `rank`, at most
// the smaller side) and power iterations, then an exact SVD of the small
// projected matrix. The probes are seeded: the same matrix gives the same
// result in every process.
std::vector<float> truncatedLeftFactors(const std::vector<SparseEntry>& entries, int rows, int columns, int samples,
                                        int rank);

}  // namespace platform
