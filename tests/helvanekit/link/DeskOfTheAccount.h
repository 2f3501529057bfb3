#pragma once

#include "fakes/platform/FakePlatformServer.h"
#include "helvanekit/account/AccountDevice.h"
#include "support/Await.h"

#include <memory>

// The desktop of the device link's tests: enrolled as "macos" for the user
// "ada", whose account has a personal project to file envelopes under.
struct DeskOfTheAccount {
    explicit DeskOfTheAccount(fakes::FakePlatformServer& server)
        : device(enrolledDevice(server.baseUrl(), "ada", "Desk")),
          userId(testsupport::await(device->session->me())->userId) {
        server.control("POST", "/users/personal-project",
                       QJsonObject{{"user_id", userId}, {"project_id", "personal-" + userId}});
    }

    std::unique_ptr<AccountDevice> device;
    QString userId;
};
