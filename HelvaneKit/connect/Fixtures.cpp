#include "HelvaneKit/connect/Fixtures.h"

#include <algorithm>

QStringList Fixtures::projectNames(int count) {
    if (count <= 0) {
        return {};
    }
    QStringList names{QStringLiteral("Brackwell"), QStringLiteral("Square One"), QStringLiteral("Brackwell’s Crew")};
    for (int number = 4; number <= std::max(count, 4); ++number) {
        names.append(QStringLiteral("Project %1").arg(number, 2, 10, QChar(u'0')));
    }
    return names.first(std::min<qsizetype>(count, names.size()));
}
