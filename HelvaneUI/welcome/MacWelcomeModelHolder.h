#pragma once

#include "HelvaneUI/welcome/MacWelcomeModel.h"

#include <QObject>

#include <functional>

// The welcome model shared by its host and its view: the host writes the
// outcome of its work, the view the fields the user edits. `modelChanged`
// fires only when a write changed the model.
class MacWelcomeModelHolder : public QObject {
    Q_OBJECT

public:
    explicit MacWelcomeModelHolder(QObject* parent = nullptr);

    const MacWelcomeModel& model() const { return model_; }
    void setModel(const MacWelcomeModel& model);
    // Changes the model in place: `change` gets a copy to edit, which is
    // kept when it differs.
    void edit(const std::function<void(MacWelcomeModel&)>& change);

    static bool same(const MacWelcomeModel& a, const MacWelcomeModel& b);

signals:
    void modelChanged();

private:
    MacWelcomeModel model_;
};
