#pragma once

#include "HelvaneUI/projects/ProjectPageContext.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// A project page's context as QML carries it: shared and never changed, so
// copies between bindings cost nothing. The default value holds none.
class ProjectPageValue {
    Q_GADGET
    QML_VALUE_TYPE(projectpage)
    Q_PROPERTY(bool present READ present)

public:
    ProjectPageValue() = default;
    explicit ProjectPageValue(ProjectPageContext context);

    bool present() const { return context_ != nullptr; }
    // Only while present.
    const ProjectPageContext& context() const { return *context_; }

    bool operator==(const ProjectPageValue& other) const { return context_ == other.context_; }

private:
    std::shared_ptr<const ProjectPageContext> context_;
};
