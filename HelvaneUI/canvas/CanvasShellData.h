#pragma once

#include "HelvaneUI/shell/ShellData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The shell's data as QML hands it through a canvas: shared and never
// changed, so every block view of a canvas reads the same record.
class CanvasShellData {
    Q_GADGET
    QML_VALUE_TYPE(canvasshelldata)
    Q_PROPERTY(int projectCount READ projectCount)

public:
    CanvasShellData();
    explicit CanvasShellData(ShellData data);

    const ShellData& data() const { return *data_; }
    int projectCount() const { return int(data_->projects.size()); }

    bool operator==(const CanvasShellData& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<const ShellData> data_;
};
