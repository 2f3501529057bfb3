#include "Cuewell/ai/Bench.h"

const QList<Bench>& Bench::all() {
    static const QList<Bench> table = {
        {"gpt-5.6-luna", "GPT-5.6 Luna", 0.82, 55.54, 24, 24, std::nullopt, 0},
        {"sonnet", "Claude Sonnet", 0.83, 2.27, 24, 24, 14, 14},
        {"opus", "Claude Opus", 0.85, 2.82, 24, 24, 14, 14},
        {"gpt-6-luna", "GPT-6 Luna", 0.86, 2.11, 24, 24, 14, 14},
        {"gpt-6-sol", "GPT-6 Sol", 0.96, 1.83, 24, 24, 14, 14},
        {"gpt-6.1-terra", "GPT-6.1 Terra", 1.04, 2.79, 24, 24, 14, 14},
        {"haiku", "Claude Haiku", 1.22, 1.32, 24, 24, 10, 14},
        {"gpt-6.2-sol", "GPT-6.2 Sol", 1.64, 21.72, 24, 24, 14, 14},
        {"gpt-6.1-sol", "GPT-6.1 Sol", 1.74, 3.67, 24, 24, 14, 14},
        {"gpt-6.2-astra", "GPT-6.2 Astra", 1.79, 52.96, 24, 24, std::nullopt, 0},
        {"gpt-6-astra", "GPT-6 Astra", 1.93, 10.69, 24, 24, std::nullopt, 0},
    };
    return table;
}
