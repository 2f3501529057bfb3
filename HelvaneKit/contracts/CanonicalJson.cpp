/*
 * Turns a WireValue tree into JSON bytes by walking it with an explicit stack, so nesting depth
 * uses heap memory and not the call stack. open() writes a scalar at once or pushes a container,
 * and run() keeps serving the top frame until the stack is empty. Text is escaped, checked and
 * converted to UTF-8 in one pass. A failure anywhere abandons the whole output, so no partial
 * bytes reach the caller.
 */
#include "HelvaneKit/contracts/CanonicalJson.h"

#include <charconv>
#include <cmath>

namespace {

const char hexDigits[] = "0123456789abcdef";

// Returns false at an unpaired surrogate, leaving the opening quote and the text so far in out.
// The caller must then discard the buffer.
bool appendText(QByteArray& out, const QString& text) {
    out.append('"');
    const qsizetype size = text.size();
    const QChar* units = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i].unicode();
        if (unit < 0x80) {
            const char c = char(unit);
            switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '/':
                out.append("\\/");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (unit < 0x20) {
                    const char escaped[] = {'\\', 'u', '0', '0', hexDigits[unit >> 4], hexDigits[unit & 0xF]};
                    out.append(escaped, sizeof escaped);
                } else {
                    out.append(c);
                }
            }
            continue;
        }
        char32_t scalar = unit;
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= size || !QChar::isLowSurrogate(units[i + 1].unicode())) {
                return false;
            }
            // A pair becomes one code point before encoding: D83D DE00 gives U+1F600, written as
            // F0 9F 98 80. Encoding the halves separately would not be valid UTF-8. The extra step
            // of i skips the low half, which would otherwise be refused as unpaired.
            scalar = QChar::surrogateToUcs4(unit, units[i + 1].unicode());
            ++i;
        } else if (QChar::isLowSurrogate(unit)) {
            return false;
        }
        // The code point's size selects two, three or four bytes: U+00E9 becomes C3 A9 and U+20AC
        // becomes E2 82 AC.
        if (scalar < 0x800) {
            out.append(char(0xC0 | (scalar >> 6)));
            out.append(char(0x80 | (scalar & 0x3F)));
        } else if (scalar < 0x10000) {
            out.append(char(0xE0 | (scalar >> 12)));
            out.append(char(0x80 | ((scalar >> 6) & 0x3F)));
            out.append(char(0x80 | (scalar & 0x3F)));
        } else {
            out.append(char(0xF0 | (scalar >> 18)));
            out.append(char(0x80 | ((scalar >> 12) & 0x3F)));
            out.append(char(0x80 | ((scalar >> 6) & 0x3F)));
            out.append(char(0x80 | (scalar & 0x3F)));
        }
    }
    out.append('"');
    return true;
}

// A container being written and the index of its next child. The value is borrowed from the tree
// passed to run(), which must stay alive and unchanged until run() returns.
struct Frame {
    const WireValue* value;
    size_t next;
};

// Good for one run: the output and the stack are not reset, so write() makes a new Writer for each
// value.
class Writer {
public:
    platform::Result<QByteArray> run(const WireValue& root) {
        if (!open(root)) {
            return platform::fail(error_);
        }
        while (!stack_.empty()) {
            Frame& frame = stack_.back();
            const WireValue& container = *frame.value;
            const bool isArray = container.kind() == WireValue::Kind::array;
            const size_t count = isArray ? container.items().size() : container.members().size();
            // An empty container closes on its first visit, giving [] or {}. A scalar root pushes
            // no frame, so the loop is never entered for it.
            if (frame.next == count) {
                out_.append(isArray ? ']' : '}');
                stack_.pop_back();
                continue;
            }
            // The index is taken and advanced before open() is called, because open() may push a
            // frame and reallocate the stack, leaving the frame reference dangling. The container
            // reference points into the tree and remains usable.
            const size_t index = frame.next++;
            if (index > 0) {
                out_.append(',');
            }
            if (isArray) {
                if (!open(container.items()[index])) {
                    return platform::fail(error_);
                }
                continue;
            }
            // Members are written in the order members() gives them; nothing is sorted here, so
            // the canonical key order rests on WireValue.
            const WireValue::Member& member = container.members()[index];
            if (!appendText(out_, member.first)) {
                return platform::fail(QStringLiteral("JSON: a key holds an unpaired surrogate"));
            }
            out_.append(':');
            if (!open(member.second)) {
                return platform::fail(error_);
            }
        }
        return out_;
    }

private:
    // Writes a scalar, or the opening bracket of a container whose contents
    // the loop then writes.
    bool open(const WireValue& value) {
        switch (value.kind()) {
        case WireValue::Kind::null:
            out_.append("null");
            return true;
        case WireValue::Kind::boolean:
            out_.append(value.toBool() ? "true" : "false");
            return true;
        case WireValue::Kind::integer: {
            // The longest 64-bit integer, -9223372036854775808, takes 20 characters. to_chars adds
            // no terminating zero, so the length comes from the returned pointer.
            char buffer[24];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.toInteger());
            out_.append(buffer, result.ptr - buffer);
            return true;
        }
        case WireValue::Kind::floating: {
            const double number = value.toDouble();
            if (!std::isfinite(number)) {
                error_ = QStringLiteral("JSON: the number %1 has no JSON form").arg(number);
                return false;
            }
            // Negative zero also compares equal to 0; without this branch it would be written as
            // -0.
            if (number == 0) {
                out_.append('0');
                return true;
            }
            // The shortest digits that read back to the same float, in plain
            // decimals for ordinary magnitudes and with an exponent for the
            // very small and the very large.
            const double magnitude = std::fabs(number);
            // The format is named because to_chars would otherwise choose the shorter form and
            // write 100000 as 1e+05. The magnitude is tested so that a negative number gets the
            // same form as its positive twin.
            const auto format =
                magnitude >= 1e-4 && magnitude < 9e15 ? std::chars_format::fixed : std::chars_format::scientific;
            char buffer[400];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, format);
            out_.append(buffer, result.ptr - buffer);
            return true;
        }
        case WireValue::Kind::string:
            if (!appendText(out_, value.toString())) {
                error_ = QStringLiteral("JSON: a text holds an unpaired surrogate");
                return false;
            }
            return true;
        case WireValue::Kind::array:
            out_.append('[');
            // Keeps the address of the value, so open() must be given a reference into the tree
            // and not a temporary.
            stack_.push_back({&value, 0});
            return true;
        case WireValue::Kind::object:
            out_.append('{');
            stack_.push_back({&value, 0});
            return true;
        }
        return false;
    }

    QByteArray out_;
    QString error_;
    std::vector<Frame> stack_;
};

}  // namespace

platform::Result<QByteArray> CanonicalJson::write(const WireValue& value) {
    return Writer().run(value);
}
