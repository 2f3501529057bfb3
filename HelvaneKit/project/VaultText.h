#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// One value, typically a token, out of env-style text ("KEY=value" lines,
// "export KEY=value", "KEY: value", a bare token on its own line; "#" and
// "//" lines are comments). When it cannot, a short sentence says why; a
// value never comes with a sentence, and no sentence holds a value. "\s" in
// the patterns is ASCII white space.
class VaultText {
public:
    VaultText() = delete;

    struct Extract {
        std::optional<QString> value;
        // Empty exactly when there is a value.
        QString message;
        bool operator==(const Extract&) const = default;
    };

    // The value of the first entry named `key` (case-sensitive; KEY_OTHER is
    // not KEY); without a key, the value of the one entry there is.
    static Extract extract(QStringView text, const std::optional<QString>& key);
};
