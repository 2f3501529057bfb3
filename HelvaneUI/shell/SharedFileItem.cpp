/*
 * Turns a shared-file record into a wire object and back, with the JSON forms passing through the
 * wire form in both directions. Reading gathers the keys through one WireFields object, whose
 * state decides at the end whether the record or a failure is returned.
 */
#include "HelvaneUI/shell/SharedFileItem.h"

#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/text/InternetDate.h"
#include "HelvaneUI/shell/SharingJson.h"

using namespace Qt::StringLiterals;

platform::Result<SharedFileItem> SharedFileItem::fromWire(const WireValue& object) {
    WireFields fields(object, u"SharedFileItem"_s);
    SharedFileItem item;
    item.id = fields.string(u"id");
    item.direction = fields.string(u"direction");
    item.who = fields.string(u"who");
    item.name = fields.string(u"name");
    item.size = fields.integer(u"size");
    item.path = fields.optionalString(u"path");
    item.reason = fields.optionalString(u"reason");
    const QString at = fields.string(u"at");
    // The date text is parsed only when the keys were read without a problem, so a missing "at" is
    // not also reported as a malformed date.
    if (fields.ok()) {
        if (const std::optional<QDateTime> instant = InternetDate::parse(at)) {
            item.at = *instant;
        } else {
            fields.refuse(u"at", u"is not an RFC 3339 date and time"_s);
        }
    }
    if (!fields.ok()) {
        return fields.failure();
    }
    return item;
}

platform::Result<SharedFileItem> SharedFileItem::fromJson(QByteArrayView json) {
    return sharingjson::read<SharedFileItem>(json);
}

WireValue SharedFileItem::toWire() const {
    // The instant is converted to UTC before formatting, so 14:30 at +02:00 is written as
    // 12:30:00.000Z; the original offset is not kept.
    WireValue object = WireValue::object({{u"id"_s, WireValue::string(id)},
                                          {u"direction"_s, WireValue::string(direction)},
                                          {u"who"_s, WireValue::string(who)},
                                          {u"name"_s, WireValue::string(name)},
                                          {u"size"_s, WireValue::integer(size)},
                                          {u"at"_s, WireValue::string(at.toUTC().toString(Qt::ISODateWithMs))}});
    if (path) {
        object.insert(u"path"_s, WireValue::string(*path));
    }
    if (reason) {
        object.insert(u"reason"_s, WireValue::string(*reason));
    }
    return object;
}

platform::Result<QByteArray> SharedFileItem::toJson() const {
    return sharingjson::write(toWire());
}
