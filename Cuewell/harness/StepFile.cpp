#include "Cuewell/harness/StepFile.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace stepfile {

QStringList lines(const QString& text) {
    static const QRegularExpression breaks(u"[\\n\\v\\f\\r\\x{0085}\\x{2028}\\x{2029}]"_s);
    return text.split(breaks, Qt::SkipEmptyParts);
}

QStringList read(const QString& folder) {
    QFile file(folder + u"/steps.txt"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return lines(QString::fromUtf8(file.readAll()));
}

QStringList words(const QString& line) {
    return line.split(u' ', Qt::SkipEmptyParts);
}

double pauseSeconds(const QStringList& words) {
    bool number = false;
    const double seconds = words.value(words.size() - 1).toDouble(&number);
    return number ? seconds : 1;
}

}  // namespace stepfile
