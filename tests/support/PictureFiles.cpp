/*
 * Reads single pixels out of a bitmap, compares them within a tolerance, and runs the external
 * picture programs.
 */
#include "tests/support/PictureFiles.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

Rgba rgbaAt(const platform::RgbaImage& picture, int x, int y) {
    // Rows lie packed, four bytes a pixel: at width 10, pixel (3, 2) starts at byte 4 * (2 * 10 +
    // 3) = 92. The point must lie inside the picture.
    const auto* at = reinterpret_cast<const uchar*>(picture.rgba.constData()) + 4 * (y * picture.width + x);
    return {at[0], at[1], at[2], at[3]};
}

bool nearRgba(const Rgba& actual, const Rgba& expected, int tolerance) {
    for (size_t i = 0; i < actual.size(); ++i) {
        if (std::abs(actual[i] - expected[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

QByteArray runPictureTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that never started ends up here too. The failure is not fatal, so the caller goes
    // on with an empty result.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(u' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace testsupport
