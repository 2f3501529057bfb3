#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The application's three button styles, named for QML
// (`AppButtonKinds.Primary`): the filled pill of a screen's main action, the
// quiet pill of other actions and the text-only link.
class AppButtonKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppButtonKinds only names the application's button styles.")

public:
    enum class Style {
        Primary,
        Secondary,
        Link
    };
    Q_ENUM(Style)
};
