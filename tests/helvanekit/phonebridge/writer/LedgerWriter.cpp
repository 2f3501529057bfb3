// Saves the nonce ledger again and again until it is killed: each save holds
// one generation of equal nonces, and a line on standard output says when a
// generation is on disk. The tests kill it at random moments and read what
// it left.

#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/phonebridge/NonceLedger.h"

#include <QJsonObject>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ledger_writer <ledger file>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QString until = DirectCoding::formatDate(QDateTime::fromMSecsSinceEpoch(4102444800000, Qt::UTC));
    for (int generation = 0;; ++generation) {
        QJsonObject ledger;
        // Large enough that a kill often lands inside a save; in key order,
        // so the object is built by appending.
        for (int i = 0; i < 3000; ++i) {
            ledger.insert(QStringLiteral("gen%1-nonce%2").arg(generation).arg(i, 5, 10, QChar(u'0')), until);
        }
        if (!NonceLedger::write(DirectCoding::encode(ledger), target)) {
            return 1;
        }
        std::printf("%d\n", generation);
        std::fflush(stdout);
    }
}
