/*
 * Holds the fixed table of the model comparison and derives each row's two phrases from its
 * numbers. In plus() and minus() the first test that matches wins, so their order is part of the
 * result.
 */
#include "Cuewell/ai/Bench.h"

#include <cmath>

using namespace Qt::StringLiterals;

const QList<Bench>& Bench::all() {
    static const QList<Bench> table = {
        {u"gpt-5.6-luna"_s, u"GPT-5.6 Luna"_s, 0.82, 55.54, 24, 24, std::nullopt, 0},
        {u"sonnet"_s, u"Claude Sonnet"_s, 0.83, 2.27, 24, 24, 14, 14},
        {u"opus"_s, u"Claude Opus"_s, 0.85, 2.82, 24, 24, 14, 14},
        {u"gpt-6-luna"_s, u"GPT-6 Luna"_s, 0.86, 2.11, 24, 24, 14, 14},
        {u"gpt-6-sol"_s, u"GPT-6 Sol"_s, 0.96, 1.83, 24, 24, 14, 14},
        {u"gpt-6.1-terra"_s, u"GPT-6.1 Terra"_s, 1.04, 2.79, 24, 24, 14, 14},
        {u"haiku"_s, u"Claude Haiku"_s, 1.22, 1.32, 24, 24, 10, 14},
        {u"gpt-6.2-sol"_s, u"GPT-6.2 Sol"_s, 1.64, 21.72, 24, 24, 14, 14},
        {u"gpt-6.1-sol"_s, u"GPT-6.1 Sol"_s, 1.74, 3.67, 24, 24, 14, 14},
        {u"gpt-6.2-astra"_s, u"GPT-6.2 Astra"_s, 1.79, 52.96, 24, 24, std::nullopt, 0},
        {u"gpt-6-astra"_s, u"GPT-6 Astra"_s, 1.93, 10.69, 24, 24, std::nullopt, 0},
    };
    return table;
}

QString Bench::plus() const {
    if (first <= 1.0) {
        return u"Starts at once"_s;
    }
    // Claude Haiku, with 1.22 and 1.32, is past the first test and lands here; with a worst wait
    // of 1.8 it would be "Quick".
    if (first <= 1.4 && worst < 1.8) {
        return u"Steady"_s;
    }
    if (first <= 1.4) {
        return u"Quick"_s;
    }
    return u"On your ChatGPT plan"_s;
}

std::optional<QString> Bench::minus() const {
    // An unmeasured row skips this test. Haiku's 10 of 14 stops here.
    if (saved && *saved < savedOf) {
        return u"Weaker beyond your files"_s;
    }
    // GPT-5.6 Luna's 55.54 is shown as 56 s.
    if (worst > 10) {
        // std::round takes halves away from zero.
        return u"Once kept us waiting "_s + QString::number(qint64(std::round(worst))) + u" s"_s;
    }
    if (model == u"opus"_s) {
        return u"Uses the most of your plan"_s;
    }
    if (first > 1.4) {
        return u"A moment later"_s;
    }
    return std::nullopt;
}
