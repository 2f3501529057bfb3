/*
 * Factors a large sparse matrix by first finding a small orthonormal basis for its columns, then
 * running a dense SVD inside that basis. Only the projected matrix, with as many rows as samples,
 * is decomposed exactly; its left vectors are then carried back through the basis.
 */
#include "Platform/language/TruncatedSvd.h"

#include <Eigen/Dense>
#include <Eigen/QR>
#include <Eigen/SVD>
#include <Eigen/SparseCore>

#include <random>

namespace platform {

namespace {

constexpr int powerIterations = 2;
constexpr unsigned randomSeed = 0x5eed;

// Multiplying by a thin identity yields only the first columns of Q, never the full square matrix.
Eigen::MatrixXf orthonormalColumns(const Eigen::MatrixXf& matrix) {
    Eigen::HouseholderQR<Eigen::MatrixXf> qr(matrix);
    return qr.householderQ() * Eigen::MatrixXf::Identity(matrix.rows(), matrix.cols());
}

}  // namespace

std::vector<float> truncatedLeftFactors(const std::vector<SparseEntry>& entries, int rows, int columns, int samples,
                                        int rank) {
    std::vector<Eigen::Triplet<float>> triplets;
    triplets.reserve(entries.size());
    for (const SparseEntry& entry : entries) {
        triplets.emplace_back(entry.row, entry.column, entry.value);
    }
    Eigen::SparseMatrix<float> matrix(rows, columns);
    matrix.setFromTriplets(triplets.begin(), triplets.end());

    std::mt19937 generator(randomSeed);
    std::normal_distribution<float> normal;
    Eigen::MatrixXf probe(columns, samples);
    for (Eigen::Index i = 0; i < probe.size(); ++i) {
        probe.data()[i] = normal(generator);
    }
    Eigen::MatrixXf range = orthonormalColumns(matrix * probe);
    for (int i = 0; i < powerIterations; ++i) {
        // Orthonormalising after each half step keeps the columns from collapsing onto the
        // strongest direction in float precision.
        const Eigen::MatrixXf back = orthonormalColumns(matrix.transpose() * range);
        range = orthonormalColumns(matrix * back);
    }
    const Eigen::MatrixXf projected = (matrix.transpose() * range).transpose();
    Eigen::BDCSVD<Eigen::MatrixXf> svd(projected, Eigen::ComputeThinU);
    const Eigen::MatrixXf left = range * svd.matrixU().leftCols(rank);
    using RowMatrix = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
    // Row-major storage puts each row's values side by side, as the flat copy below needs; Eigen's
    // default would interleave them by column.
    const RowMatrix scaled = left * svd.singularValues().head(rank).asDiagonal();
    return std::vector<float>(scaled.data(), scaled.data() + scaled.size());
}

}  // namespace platform
