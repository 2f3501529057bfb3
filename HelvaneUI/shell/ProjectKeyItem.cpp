/*
 * Converts a shared key's description between its record and its wire or JSON form. Reading goes
 * through a field reader that remembers a failure, and its verdict is asked once, after the last
 * field. Writing builds the wire object first and turns that into JSON text.
 */
#include "HelvaneUI/shell/ProjectKeyItem.h"

#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneUI/shell/SharingJson.h"

using namespace Qt::StringLiterals;

platform::Result<ProjectKeyItem> ProjectKeyItem::fromWire(const WireValue& object) {
    WireFields fields(object, u"ProjectKeyItem"_s);
    ProjectKeyItem item;
    item.store_as = fields.string(u"store_as");
    item.what = fields.string(u"what");
    item.direction = fields.string(u"direction");
    item.owner = fields.string(u"owner");
    if (const WireValue* everyone = fields.optionalValue(u"everyone")) {
        if (everyone->kind() == WireValue::Kind::boolean) {
            item.everyone = everyone->toBool();
        } else {
            // A wrong kind is reported to the reader instead of returned here, so it reaches the
            // same check as the other fields.
            fields.refuse(u"everyone", u"is not true or false"_s);
        }
    }
    item.holders = fields.optionalStrings(u"holders");
    if (!fields.ok()) {
        return fields.failure();
    }
    return item;
}

platform::Result<ProjectKeyItem> ProjectKeyItem::fromJson(QByteArrayView json) {
    return sharingjson::read<ProjectKeyItem>(json);
}

WireValue ProjectKeyItem::toWire() const {
    WireValue object = WireValue::object({{u"store_as"_s, WireValue::string(store_as)},
                                          {u"what"_s, WireValue::string(what)},
                                          {u"direction"_s, WireValue::string(direction)},
                                          {u"owner"_s, WireValue::string(owner)}});
    // Presence is tested, not the value: false is written as false, and an absent flag is left
    // out.
    if (everyone) {
        object.insert(u"everyone"_s, WireValue::boolean(*everyone));
    }
    // An empty list is still written, as an empty array, which keeps it apart from no list.
    if (holders) {
        std::vector<WireValue> names;
        for (const QString& holder : *holders) {
            names.push_back(WireValue::string(holder));
        }
        object.insert(u"holders"_s, WireValue::array(std::move(names)));
    }
    return object;
}

platform::Result<QByteArray> ProjectKeyItem::toJson() const {
    return sharingjson::write(toWire());
}
