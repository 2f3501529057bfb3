/*
 * Keeps one row's face current: a new tick or the permissions' changed signal leads to read(),
 * which gathers the facts and builds a complete face. The presses go to the permissions and leave
 * the face as it is.
 */
#include "Cuewell/onboarding/views/PermissionRowModel.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/onboarding/Permissions.h"
#include "Cuewell/onboarding/views/SetupTexts.h"

PermissionRowModel::PermissionRowModel(Permissions& permissions, Permission permission, QObject* parent)
    : QObject(parent), permissions_(permissions), permission_(permission) {
    connect(&permissions_, &Permissions::changed, this, &PermissionRowModel::read);
    read();
}

QString PermissionRowModel::allowText() {
    return setuptexts::allow();
}

QString PermissionRowModel::openSettingsText() {
    return setuptexts::openSettings();
}

// The counter starts at 0, so a first call with 0 reads nothing; the constructor's own reading
// covers it.
void PermissionRowModel::setTick(int tick) {
    if (tick_ == tick) {
        return;
    }
    tick_ = tick;
    read();
}

void PermissionRowModel::read() {
    QStringList unheard;
    for (const QString& language : permissions_.unheardLanguages()) {
        unheard.append(PrompterLanguage::name(language));
    }
    const PermissionRowFace::Facts facts{permissions_.lack(permission_), permissions_.offersSoundSettings(), unheard,
                                         permissions_.cloudHearing()};
    PermissionRowFace face = PermissionRowFace::of(permission_, permissions_.state(permission_), facts);
    // One signal stands for all the face's properties, so an equal face is dropped here to spare
    // QML reading them again every second.
    if (face == face_) {
        return;
    }
    face_ = std::move(face);
    emit faceChanged();
}

void PermissionRowModel::allow() {
    // The press itself changes nothing on screen; the answer comes with the
    // next reading.
    permissions_.request(permission_);
}

void PermissionRowModel::openSettings() {
    permissions_.openSettings(permission_);
}
