#include "Cuewell/prompter/PrompterPlacement.h"

std::optional<PrompterPlacement> PrompterPlacement::fromRawValue(const QString& raw) {
    for (const PrompterPlacement placement : allCases()) {
        if (placement.rawValue() == raw) {
            return placement;
        }
    }
    return std::nullopt;
}

const std::array<PrompterPlacement, 2>& PrompterPlacement::allCases() {
    static const std::array<PrompterPlacement, 2> cases{notch, island};
    return cases;
}

QString PrompterPlacement::rawValue() const {
    switch (value_) {
    case notch:
        return QStringLiteral("notch");
    case island:
        return QStringLiteral("island");
    }
    return {};
}
