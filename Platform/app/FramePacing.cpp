/*
 * Sets Qt's update wait to zero through the environment, unless a non-empty value is already
 * there.
 */
#include "Platform/app/FramePacing.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void FramePacing::drawChangesPromptly() {
    constexpr char wait[] = "QT_QPA_UPDATE_IDLE_TIME";
    if (qEnvironmentVariableIsEmpty(wait)) {
        qputenv(wait, QByteArrayLiteral("0"));
    }
}

}  // namespace platform
