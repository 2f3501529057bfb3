#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace testsupport {

// A throw-away home folder: HOME and the XDG folders point into it while it
// lives, so nothing a test does reaches the real user's files or settings.
// A test program that a test starts again, as the product is started again
// after it quit, is given the first program's home in TAVRO_TEST_HOME and
// lives in it (leaving it in place) instead of a new one.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return path_; }
    // A path inside the home, e.g. file(".config/Tavro/Tavro.conf").
    QString file(const QString& relative) const { return path_ + u'/' + relative; }
    // Whether this program lives in the home of the program that started it.
    static bool continued();

private:
    std::optional<QTemporaryDir> dir_;
    QString path_;
    std::map<QByteArray, std::pair<bool, QByteArray>> saved_;
};

}  // namespace testsupport
