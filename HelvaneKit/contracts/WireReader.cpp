/*
 * Parses a JSON text into a WireValue by recursive descent, strictly and within limits on size and
 * nesting. read checks the byte count, then Parser reads one value and refuses anything but white
 * space after it. The parsing methods share one cursor, which moves forward as bytes are accepted,
 * and one error text. A method that fails records the error and returns an empty result, so its
 * caller must look at failed() or the empty optional before reading on.
 */
#include "HelvaneKit/contracts/WireReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Good for one document. The bytes are not copied, so they must stay alive during the parse, and
// they need not end in a zero: the cursor is compared with end_ before a byte is read.
class Parser {
public:
    Parser(QByteArrayView json, WireReader::Limits limits)
        : at_(json.data()), begin_(json.data()), end_(json.data() + json.size()), limits_(limits) {}

    platform::Result<WireValue> document() {
        skipSpace();
        WireValue value = parseValue(0);
        // The error text decides, not the value, because a failed parse also returns a WireValue.
        if (!error_.isEmpty()) {
            return platform::fail(error_);
        }
        skipSpace();
        if (at_ != end_) {
            return fail(QStringLiteral("unexpected text after the value"));
        }
        return value;
    }

private:
    platform::Failure fail(const QString& what) {
        return platform::fail(QStringLiteral("JSON: %1 at byte %2").arg(what).arg(at_ - begin_));
    }

    // Keeps the first error only. The offset is where the cursor stands at the time of the call,
    // counted from 0, so callers that want to point at an earlier byte move the cursor back first.
    WireValue error(const QString& what) {
        if (error_.isEmpty()) {
            error_ = fail(what).message;
        }
        return {};
    }

    bool failed() const { return !error_.isEmpty(); }

    // These four are the only white space JSON allows. A form feed or a no-break space is left in
    // place and refused by whatever reads next.
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) {
            ++at_;
        }
    }

    // Moves the cursor only on a full match. What follows the word is not looked at here: in
    // [nullx] the array then refuses the x.
    bool literal(const char* word) {
        const char* p = at_;
        for (; *word != 0; ++word, ++p) {
            if (p == end_ || *p != *word) {
                return false;
            }
        }
        at_ = p;
        return true;
    }

    // Expects white space to be skipped already. depth counts the containers open around this
    // value, so the outermost one gets 1. With a limit of 2, [[1]] passes and the third bracket of
    // [[[1]]] is refused.
    WireValue parseValue(int depth) {
        if (at_ == end_) {
            return error(QStringLiteral("unexpected end of input"));
        }
        switch (*at_) {
        case '{':
            return parseObject(depth + 1);
        case '[':
            return parseArray(depth + 1);
        case '"': {
            std::optional<QString> text = parseString();
            return text ? WireValue::string(std::move(*text)) : WireValue{};
        }
        case 't':
            return literal("true") ? WireValue::boolean(true) : error(QStringLiteral("invalid literal"));
        case 'f':
            return literal("false") ? WireValue::boolean(false) : error(QStringLiteral("invalid literal"));
        case 'n':
            return literal("null") ? WireValue::null() : error(QStringLiteral("invalid literal"));
        default:
            if (*at_ == '-' || (*at_ >= '0' && *at_ <= '9')) {
                return parseNumber();
            }
            return error(QStringLiteral("unexpected character"));
        }
    }

    WireValue parseArray(int depth) {
        // Tested before any recursion, so the limit also bounds how deep the call stack can grow
        // on hostile nesting.
        if (depth > limits_.maxDepth) {
            return error(QStringLiteral("nested deeper than %1 levels").arg(limits_.maxDepth));
        }
        ++at_;
        std::vector<WireValue> items;
        skipSpace();
        // The empty array is handled before the loop, because the loop demands a value on each
        // pass. That is also why [1,] fails: after the comma, parseValue meets the closing
        // bracket.
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return WireValue::array(std::move(items));
        }
        while (true) {
            skipSpace();
            items.push_back(parseValue(depth));
            // Must come before the cursor is used again, since after a failure it rests somewhere
            // inside the broken value.
            if (failed()) {
                return {};
            }
            skipSpace();
            if (at_ == end_) {
                return error(QStringLiteral("unterminated array"));
            }
            if (*at_ == ',') {
                ++at_;
                continue;
            }
            if (*at_ == ']') {
                ++at_;
                return WireValue::array(std::move(items));
            }
            return error(QStringLiteral("expected , or ] in array"));
        }
    }

    WireValue parseObject(int depth) {
        if (depth > limits_.maxDepth) {
            return error(QStringLiteral("nested deeper than %1 levels").arg(limits_.maxDepth));
        }
        ++at_;
        std::vector<WireValue::Member> members;
        skipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return WireValue::object(std::move(members));
        }
        while (true) {
            skipSpace();
            // Reached after each comma too, so a trailing comma as in {"a":1,} is refused at the
            // closing brace.
            if (at_ == end_ || *at_ != '"') {
                return error(QStringLiteral("expected a key in object"));
            }
            std::optional<QString> key = parseString();
            // parseString has already recorded the reason.
            if (!key) {
                return {};
            }
            skipSpace();
            if (at_ == end_ || *at_ != ':') {
                return error(QStringLiteral("expected : after key"));
            }
            ++at_;
            skipSpace();
            WireValue value = parseValue(depth);
            if (failed()) {
                return {};
            }
            members.emplace_back(std::move(*key), std::move(value));
            skipSpace();
            if (at_ == end_) {
                return error(QStringLiteral("unterminated object"));
            }
            if (*at_ == ',') {
                ++at_;
                continue;
            }
            if (*at_ == '}') {
                ++at_;
                break;
            }
            return error(QStringLiteral("expected , or } in object"));
        }
        // Counted before the move empties the vector. A built object with a different number of
        // members is taken to have had a repeated key, so this check relies on WireValue::object
        // merging repeats. The error offset is the byte after the closing brace.
        const qsizetype count = qsizetype(members.size());
        WireValue object = WireValue::object(std::move(members));
        if (qsizetype(object.members().size()) != count) {
            return error(QStringLiteral("repeated key in object"));
        }
        return object;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // Works in two passes: the first walks the number by JSON's grammar, the second converts the
    // accepted span. The first is needed because std::from_chars is more lenient and would take
    // 01, for example.
    WireValue parseNumber() {
        const char* start = at_;
        if (*at_ == '-') {
            ++at_;
        }
        if (at_ == end_ || !digit(*at_)) {
            return error(QStringLiteral("invalid number"));
        }
        // A leading zero must be the whole integer part: 0, -0 and 0.5 pass, 01 does not.
        if (*at_ == '0') {
            ++at_;
            if (at_ != end_ && digit(*at_)) {
                return error(QStringLiteral("leading zero in number"));
            }
        } else {
            while (at_ != end_ && digit(*at_)) {
                ++at_;
            }
        }
        // Judged by spelling, not by value: 1.0 and 1e2 become floats although they are whole.
        // WireFields::toInteger still accepts those for an integer field.
        bool integral = true;
        if (at_ != end_ && *at_ == '.') {
            integral = false;
            ++at_;
            if (at_ == end_ || !digit(*at_)) {
                return error(QStringLiteral("invalid number"));
            }
            while (at_ != end_ && digit(*at_)) {
                ++at_;
            }
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            integral = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) {
                ++at_;
            }
            if (at_ == end_ || !digit(*at_)) {
                return error(QStringLiteral("invalid number"));
            }
            while (at_ != end_ && digit(*at_)) {
                ++at_;
            }
        }
        if (integral) {
            qint64 value = 0;
            const auto [end, code] = std::from_chars(start, at_, value);
            if (code == std::errc() && end == at_) {
                return WireValue::integer(value);
            }
            // Out of the 64-bit range: kept as a float, which a 64-bit
            // field then refuses.
        }
        double value = 0;
        const auto [end, code] = std::from_chars(start, at_, value);
        // from_chars gives this same code for too large and too small and leaves value unchanged,
        // so the text itself has to tell them apart: 1e400 yields 400 and is refused, 1e-400
        // yields -400 and becomes zero.
        if (code == std::errc::result_out_of_range) {
            // Underflow to zero is harmless; overflow to infinity is not a
            // number JSON can carry.
            if (decimalExponent(start, at_) >= 0) {
                at_ = start;
                return error(QStringLiteral("number out of range"));
            }
            // The sign survives the underflow, so -1e-400 becomes -0.0.
            return WireValue::floating(*start == '-' ? -0.0 : 0.0);
        }
        if (code != std::errc() || end != at_ || !std::isfinite(value)) {
            at_ = start;
            return error(QStringLiteral("number out of range"));
        }
        return WireValue::floating(value);
    }

    // The power of ten of a number's leading digit, saturated; tells an
    // overflow from an underflow when the number does not fit a double.
    static qint64 decimalExponent(const char* begin, const char* end) {
        // Relies on the grammar pass: there is at least one digit, and an e is followed by an
        // optional sign and a digit, so the unguarded reads stay inside the number.
        const char* p = begin;
        if (*p == '-') {
            ++p;
        }
        qint64 integerDigits = 0;
        for (; p != end && digit(*p); ++p) {
            ++integerDigits;
        }
        // For 123.4e5 there are 3 integer digits, so the leading one stands for 10^2, and with the
        // exponent the result is 7.
        qint64 leading = integerDigits - 1;
        if (*begin == '0' || (*begin == '-' && begin[1] == '0')) {
            qint64 zeros = 0;
            if (p != end && *p == '.') {
                for (++p; p != end && *p == '0'; ++p) {
                    ++zeros;
                }
            }
            // With a zero integer part the first other digit lies behind the point: 0.0012 has 2
            // zeros there, which gives -3.
            leading = -(zeros + 1);
        }
        while (p != end && *p != 'e' && *p != 'E') {
            ++p;
        }
        qint64 exponent = 0;
        if (p != end) {
            ++p;
            const bool negative = *p == '-';
            if (*p == '+' || *p == '-') {
                ++p;
            }
            for (; p != end; ++p) {
                // The cap keeps an exponent of any length from overflowing: 2^40 times ten plus a
                // digit still fits 64 bits easily.
                exponent = std::min<qint64>(exponent * 10 + (*p - '0'), qint64(1) << 40);
            }
            if (negative) {
                exponent = -exponent;
            }
        }
        return leading + exponent;
    }

    // Reads four hex digits and moves past them only if all are valid, so an error points at the
    // first of them. For 00e9 the value grows 0, 0, 14, 233.
    std::optional<uint> hex4() {
        if (end_ - at_ < 4) {
            return std::nullopt;
        }
        uint value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = at_[i];
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= uint(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= uint(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= uint(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        at_ += 4;
        return value;
    }

    std::optional<QString> stringError(const QString& what) {
        error(what);
        return std::nullopt;
    }

    std::optional<QString> parseString() {
        ++at_;
        // The common case, plain ASCII without escapes, is copied in one go.
        const char* runStart = at_;
        // Stops at the first quote, backslash, control character or non-ASCII byte. The run is
        // pure ASCII, which Latin-1 decodes unchanged; the loop below handles the rest of the
        // string byte by byte or sequence by sequence.
        while (at_ != end_ && static_cast<unsigned char>(*at_) >= 0x20 && static_cast<unsigned char>(*at_) < 0x80 &&
               *at_ != '"' && *at_ != '\\') {
            ++at_;
        }
        QString text = QString::fromLatin1(runStart, at_ - runStart);
        while (true) {
            if (at_ == end_) {
                return stringError(QStringLiteral("unterminated string"));
            }
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return text;
            }
            if (c < 0x20) {
                return stringError(QStringLiteral("control character in string"));
            }
            if (c == '\\') {
                ++at_;
                // escape, like utf8Sequence below, records its own error, so a false answer only
                // needs passing on.
                if (!escape(text)) {
                    return std::nullopt;
                }
                continue;
            }
            if (c < 0x80) {
                text.append(QChar(char16_t(c)));
                ++at_;
                continue;
            }
            if (!utf8Sequence(text)) {
                return std::nullopt;
            }
        }
    }

    // Entered with the cursor just after the backslash; on success it leaves the cursor after the
    // whole escape.
    bool escape(QString& text) {
        if (at_ == end_) {
            error(QStringLiteral("unterminated string"));
            return false;
        }
        const char c = *at_++;
        switch (c) {
        case '"':
            text.append(u'"');
            return true;
        case '\\':
            text.append(u'\\');
            return true;
        case '/':
            text.append(u'/');
            return true;
        case 'b':
            text.append(u'\b');
            return true;
        case 'f':
            text.append(u'\f');
            return true;
        case 'n':
            text.append(u'\n');
            return true;
        case 'r':
            text.append(u'\r');
            return true;
        case 't':
            text.append(u'\t');
            return true;
        case 'u':
            break;
        default:
            // Steps back so that the error offset names the offending character, not the one after
            // it.
            --at_;
            error(QStringLiteral("invalid escape in string"));
            return false;
        }
        const std::optional<uint> unit = hex4();
        if (!unit) {
            error(QStringLiteral("invalid \\u escape in string"));
            return false;
        }
        // The second half of a surrogate pair cannot come first. When it properly follows a first
        // half, the branch below consumes it.
        if (*unit >= 0xDC00 && *unit <= 0xDFFF) {
            error(QStringLiteral("unpaired surrogate in string"));
            return false;
        }
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            std::optional<uint> low;
            if (end_ - at_ >= 2 && at_[0] == '\\' && at_[1] == 'u') {
                at_ += 2;
                low = hex4();
            }
            if (!low || *low < 0xDC00 || *low > 0xDFFF) {
                error(QStringLiteral("unpaired surrogate in string"));
                return false;
            }
            text.append(QChar(char16_t(*unit)));
            text.append(QChar(char16_t(*low)));
            return true;
        }
        text.append(QChar(char16_t(*unit)));
        return true;
    }

    // One multi-byte UTF-8 sequence, checked for overlong forms, surrogates
    // and the Unicode range.
    bool utf8Sequence(QString& text) {
        const auto lead = static_cast<unsigned char>(*at_);
        int length = 0;
        char32_t scalar = 0;
        char32_t minimum = 0;
        // The ranges leave out 0x80 to 0xBF, which only continue a sequence, 0xC0 and 0xC1, which
        // could only start overlong forms, and 0xF5 upwards, which would pass U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            scalar = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            scalar = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            scalar = lead & 0x07;
            minimum = 0x10000;
        } else {
            error(QStringLiteral("invalid UTF-8"));
            return false;
        }
        // Must precede the loop, which reads up to length bytes without looking at end_.
        if (end_ - at_ < length) {
            error(QStringLiteral("invalid UTF-8"));
            return false;
        }
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(at_[i]);
            if ((next & 0xC0) != 0x80) {
                error(QStringLiteral("invalid UTF-8"));
                return false;
            }
            // Adds six bits per byte: for C3 A9 the lead gives 3, and 3 * 64 + 0x29 is 233, or
            // U+00E9.
            scalar = (scalar << 6) | (next & 0x3F);
        }
        // E0 80 80 gives 0, below its minimum of 0x800; ED A0 80 gives the surrogate U+D800; F4 90
        // 80 80 gives 0x110000, past the range.
        if (scalar < minimum || scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF)) {
            error(QStringLiteral("invalid UTF-8"));
            return false;
        }
        // Moved only once the sequence is accepted, so the errors above point at its lead byte.
        at_ += length;
        if (scalar >= 0x10000) {
            text.append(QChar(QChar::highSurrogate(scalar)));
            text.append(QChar(QChar::lowSurrogate(scalar)));
        } else {
            text.append(QChar(char16_t(scalar)));
        }
        return true;
    }

    const char* at_;
    const char* begin_;
    const char* end_;
    WireReader::Limits limits_;
    // Empty means no failure so far; fail never yields an empty message, so the text doubles as
    // the flag.
    QString error_;
};

}  // namespace

platform::Result<WireValue> WireReader::read(QByteArrayView json) {
    return read(json, Limits{});
}

platform::Result<WireValue> WireReader::read(QByteArrayView json, Limits limits) {
    // Checked before any byte is parsed; an input of exactly maxBytes is still accepted.
    if (json.size() > limits.maxBytes) {
        return platform::fail(QStringLiteral("JSON: input of %1 bytes is larger than the limit of %2 bytes")
                                  .arg(json.size())
                                  .arg(limits.maxBytes));
    }
    return Parser(json, limits).document();
}
