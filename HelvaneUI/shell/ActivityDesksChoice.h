#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Defaults;
}

// Whether the Activity page shows its desks rather than its list: the user
// default "helvane.activity.desks", false until the user picks "Desks".
// One object over the product's defaults serves every shell view, and it
// tells them when the choice changes, whoever wrote it.
class ActivityDesksChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Activity page reads the shared choice.")
    Q_PROPERTY(bool showDesks READ showDesks WRITE setShowDesks NOTIFY showDesksChanged)

public:
    static constexpr const char* key = "helvane.activity.desks";

    // The choice in the product's defaults.
    static ActivityDesksChoice& shared();
    // The choice kept in those defaults, which must outlive it.
    explicit ActivityDesksChoice(platform::Defaults& defaults, QObject* parent = nullptr);

    bool showDesks() const;
    // Written to the defaults at once, so it survives a restart.
    void setShowDesks(bool show);

signals:
    void showDesksChanged();

private:
    platform::Defaults& defaults_;
    bool shown_ = false;
};
