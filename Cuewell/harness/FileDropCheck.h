#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class Prompter;

// The drop check: the prompter's panel opens in the mode named, and 20 s
// later one line says which files the call was given and what the script
// and the brief hold, whatever a person or a script dropped on the panel
// meanwhile. Then the application is asked to end. GUI thread only.
class FileDropCheck {
public:
    static constexpr std::chrono::seconds dropTime{20};

    // "files: ["a.pdf"] | text: … | brief: …".
    static QString line(const QList<QUrl>& files, const QString& script, const QString& brief);

    // A word that names no mode leaves the mode as it was stored.
    static void prepare(Prompter& prompter, const QString& mode);
    static QCoro::Task<> run(Prompter& prompter, std::function<void(const QString&)> say,
                             std::function<void()> terminate);
};
