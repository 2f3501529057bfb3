#pragma once

#include "support/TempHome.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>

// A desktop whose mail program the test chooses, for the real xdg-open: a
// fresh home, no system applications, no browser to fall back on, and,
// when asked, a fake mail program registered for mailto addresses that
// writes the address it was given to a file.
class MailDesktop {
public:
    explicit MailDesktop(bool withMailProgram);
    ~MailDesktop();
    MailDesktop(const MailDesktop&) = delete;
    MailDesktop& operator=(const MailDesktop&) = delete;

    // The address the fake mail program was started with, once it was.
    std::optional<QString> received() const;
    // The parts of a mailto address as Python's urllib.parse reads them:
    // {to, subject, body, cc}, the addresses as lists.
    static QJsonObject partsOf(const QString& address);

private:
    testsupport::TempHome home_;
    std::map<QByteArray, std::optional<QByteArray>> saved_;
};
