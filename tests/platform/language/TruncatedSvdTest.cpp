#include "Platform/language/TruncatedSvd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::SparseEntry;
using platform::truncatedLeftFactors;

// A 6×5 matrix of rank 2 with known factors: 3·u1·v1ᵀ + 1·u2·v2ᵀ, u and v
// orthonormal, so its best rank-1 approximation is the first term alone.
constexpr int rows = 6;
constexpr int columns = 5;
const double half = 0.5;
const double u1[rows] = {half, half, half, half, 0, 0};
const double u2[rows] = {half, -half, half, -half, 0, 0};
const double v1[columns] = {1, 0, 0, 0, 0};
const double v2[columns] = {0, 0, 0.6, 0.8, 0};
const double sigma[2] = {3, 1};

std::vector<SparseEntry> knownMatrix() {
    std::vector<SparseEntry> entries;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double value = sigma[0] * u1[r] * v1[c] + sigma[1] * u2[r] * v2[c];
            if (value != 0) {
                entries.push_back({r, c, float(value)});
            }
        }
    }
    return entries;
}

// U·Σ is only fixed up to the signs of its columns; its Gram matrix (the
// rows' dot products) is not, and equals the approximation's A·Aᵀ.
TEST(TruncatedSvd, RowsKeepTheBestApproximationsDotProducts) {
    struct Case {
        int samples;
        int rank;
    };
    for (const Case& test : {Case{2, 1}, Case{4, 1}, Case{2, 2}, Case{5, 2}}) {
        SCOPED_TRACE(testing::Message() << "samples " << test.samples << ", rank " << test.rank);
        const std::vector<float> factors = truncatedLeftFactors(knownMatrix(), rows, columns, test.samples, test.rank);
        ASSERT_EQ(factors.size(), size_t(rows * test.rank));
        for (int a = 0; a < rows; ++a) {
            for (int b = 0; b < rows; ++b) {
                double expected = sigma[0] * sigma[0] * u1[a] * u1[b];
                if (test.rank == 2) {
                    expected += sigma[1] * sigma[1] * u2[a] * u2[b];
                }
                double dot = 0;
                for (int k = 0; k < test.rank; ++k) {
                    dot += double(factors[size_t(a * test.rank + k)]) * factors[size_t(b * test.rank + k)];
                }
                EXPECT_NEAR(dot, expected, 1e-4) << "rows " << a << " and " << b;
            }
        }
    }
}

TEST(TruncatedSvd, AnEmptyMatrixHasZeroFactors) {
    const std::vector<float> factors = truncatedLeftFactors({}, 4, 3, 3, 2);
    EXPECT_EQ(factors, std::vector<float>(8, 0.0f));
}

}  // namespace
