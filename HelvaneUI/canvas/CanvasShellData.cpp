/*
 * Each constructor allocates its own record, so two default values compare unequal.
 */
#include "CanvasShellData.h"

#include <utility>

CanvasShellData::CanvasShellData() : data_(std::make_shared<const ShellData>()) {}

CanvasShellData::CanvasShellData(ShellData data) : data_(std::make_shared<const ShellData>(std::move(data))) {}
