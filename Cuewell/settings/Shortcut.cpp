/*
 * Turns a pressed key into a shortcut, a shortcut into text for the screen, and a shortcut into
 * JSON and back. A recorded key passes the checks on its modifiers and its name before it becomes
 * a shortcut, and the name is settled then and stored with it. Reading JSON checks only types and
 * number ranges, so it can return a combination that recording would refuse.
 */
#include "Cuewell/settings/Shortcut.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The order is fixed here and doesn't depend on the mask: mods 2304 (256 + 2048) with the name "P"
// gives Ctrl, Alt, P.
QStringList parts(const Shortcut& shortcut) {
    QStringList all;
    if (shortcut.mods & Shortcut::ctrl) {
        all.append(u"Ctrl"_s);
    }
    if (shortcut.mods & Shortcut::alt) {
        all.append(u"Alt"_s);
    }
    if (shortcut.mods & Shortcut::shift) {
        all.append(u"Shift"_s);
    }
    if (shortcut.mods & Shortcut::super) {
        all.append(u"Super"_s);
    }
    all.append(shortcut.name);
    return all;
}

// The function keys by virtual key code, F1 first.
constexpr std::array<quint32, 19> functionKeys{122, 120, 99,  118, 96,  97,  98, 100, 101, 109,
                                               103, 111, 105, 107, 113, 106, 64, 79,  80};

}  // namespace

QString Shortcut::title() const {
    return parts(*this).join(u'+');
}

QString Shortcut::spaced() const {
    return parts(*this).join(u' ');
}

bool Shortcut::functionKey(quint32 key) {
    return std::find(functionKeys.begin(), functionKeys.end(), key) != functionKeys.end();
}

std::optional<QString> Shortcut::named(quint32 key) {
    static const std::array<std::pair<quint32, const char16_t*>, 12> names{{
        {49, u"Space"},
        {36, u"Enter"},
        {48, u"Tab"},
        {123, u"←"},
        {124, u"→"},
        {126, u"↑"},
        {125, u"↓"},
        {117, u"Delete"},
        {115, u"Home"},
        {119, u"End"},
        {116, u"Page Up"},
        {121, u"Page Down"},
    }};
    for (const auto& [code, name] : names) {
        if (code == key) {
            return QString::fromUtf16(name);
        }
    }
    // The place in the array is the number of the key: 96 stands at index 4 and gives "F5".
    // Reordering the array would rename keys.
    for (std::size_t i = 0; i < functionKeys.size(); ++i) {
        if (functionKeys[i] == key) {
            return u"F"_s + QString::number(i + 1);
        }
    }
    return std::nullopt;
}

std::optional<Shortcut> Shortcut::from(const platform::RecordedKey& pressed) {
    if (!pressed.key) {
        return std::nullopt;
    }
    const quint32 key = *pressed.key;
    // Shift doesn't count as a modifier here: Shift+P is refused, while F5 passes with or without
    // Shift.
    if (!functionKey(key) && (pressed.mods & (ctrl | alt | super)) == 0) {
        return std::nullopt;
    }
    // A character is shown in upper case ("P"); a symbol's name as it is.
    const QString symbol = pressed.symbol.size() == 1 ? pressed.symbol.toUpper() : pressed.symbol;
    // The fixed name wins over the symbol. The space bar needs this, since a blank symbol would be
    // turned down just below.
    const QString name = named(key).value_or(symbol);
    if (name.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return Shortcut{key, pressed.mods, name};
}

QByteArray Shortcut::json() const {
    const QJsonObject object{{u"key"_s, qint64(key)}, {u"mods"_s, qint64(mods)}, {u"name"_s, name}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Shortcut> Shortcut::fromJson(const QByteArray& data) {
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue key = object.value(u"key"_s);
    const QJsonValue mods = object.value(u"mods"_s);
    const QJsonValue name = object.value(u"name"_s);
    if (!key.isDouble() || !mods.isDouble() || !name.isString()) {
        return std::nullopt;
    }
    // JSON numbers are read as doubles. The range is tested before the cast, because converting a
    // double that doesn't fit the integer type is undefined; the last comparison turns down
    // fractions, as 1.5 becomes 1 and differs.
    const double keyNumber = key.toDouble();
    const double modsNumber = mods.toDouble();
    const auto whole = [](double number) { return number >= 0 && number <= 0xFFFFFFFF && number == qint64(number); };
    if (!whole(keyNumber) || !whole(modsNumber)) {
        return std::nullopt;
    }
    return Shortcut{quint32(keyNumber), quint32(modsNumber), name.toString()};
}
