#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// The providers' apps found on this machine, as stand-in executables in the
// test home's ~/.local/bin, and the Codex models cache; all removed again.
class LinkedApps {
public:
    ~LinkedApps() {
        for (const QString& name : installed_) {
            QFile::remove(QDir::home().filePath(".local/bin/" + name));
        }
        QFile::remove(QDir::home().filePath(".codex/models_cache.json"));
    }

    void install(const QString& name) {
        QDir().mkpath(QDir::home().filePath(".local/bin"));
        QFile file(QDir::home().filePath(".local/bin/" + name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("#!/bin/sh\nexit 1\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        installed_.append(name);
    }

    static void cacheCodexModels(const QStringList& slugs) {
        QDir().mkpath(QDir::home().filePath(".codex"));
        QJsonArray models;
        for (const QString& slug : slugs) {
            models.append(QJsonObject{{"slug", slug}, {"visibility", "list"}});
        }
        QFile file(QDir::home().filePath(".codex/models_cache.json"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QJsonDocument(QJsonObject{{"models", models}}).toJson());
    }

private:
    QStringList installed_;
};
