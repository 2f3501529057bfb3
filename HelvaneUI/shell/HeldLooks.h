#pragma once

#include <QVariantMap>

#include <initializer_list>
#include <utility>

// A shell model holds each of its looks for QML and signals a look only when
// it came out different, so a view rebinds only what changed.
namespace heldlooks {

template <typename Model>
struct Part {
    QVariantMap (Model::*make)() const;
    QVariantMap* held;
    void (Model::*changed)();
};

template <typename Model>
void refresh(Model& model, std::initializer_list<Part<Model>> parts) {
    for (const Part<Model>& part : parts) {
        QVariantMap look = (model.*part.make)();
        if (look != *part.held) {
            *part.held = std::move(look);
            (model.*part.changed)();
        }
    }
}

}  // namespace heldlooks
