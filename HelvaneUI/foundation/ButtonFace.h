#pragma once

#include "HelvaneUI/foundation/ButtonKinds.h"
#include "HelvaneUI/foundation/ButtonLook.h"
#include "HelvaneUI/foundation/ButtonStyles.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class EnvironmentAttached;

// The look of one button, kept current as its style, its press and hover
// state and its window's environment change. Declared inside the button it
// dresses, whose environment (palette, reduced motion and transparency, a
// static render) it follows:
//     ButtonFace { id: face; style: root.buttonStyle; pressed: root.pressed; ... }
class ButtonFace : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ButtonKinds::Style style READ style WRITE setStyle NOTIFY lookChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY lookChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY lookChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY lookChanged)
    Q_PROPERTY(ButtonKinds::PillKind pill READ pill WRITE setPill NOTIFY lookChanged)
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY lookChanged)
    Q_PROPERTY(bool small READ small WRITE setSmall NOTIFY lookChanged)
    Q_PROPERTY(ButtonLook look READ look NOTIFY lookChanged)

public:
    explicit ButtonFace(QObject* parent = nullptr);

    ButtonKinds::Style style() const { return style_; }
    void setStyle(ButtonKinds::Style style);
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed);
    bool hovered() const { return hovered_; }
    void setHovered(bool hovered);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The pill's kind, width and size; other styles ignore them.
    ButtonKinds::PillKind pill() const { return variant_.pill; }
    void setPill(ButtonKinds::PillKind pill);
    bool wide() const { return variant_.wide; }
    void setWide(bool wide);
    bool small() const { return variant_.small; }
    void setSmall(bool small);

    ButtonLook look() const { return look_; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void lookChanged();

private:
    void update();

    ButtonKinds::Style style_ = ButtonKinds::Style::Ghost;
    bool pressed_ = false;
    bool hovered_ = false;
    bool enabled_ = true;
    ButtonStyles::Variant variant_;
    QPointer<EnvironmentAttached> environment_;
    ButtonLook look_;
};
