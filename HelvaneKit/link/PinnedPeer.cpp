/*
 * Turns pinned devices into JSON and back, singly or as a whole set, and computes the changed sets
 * that pairing and unpinning need. The set functions return a new set and leave their input
 * untouched, so storing the result is the caller's part. toJson and fromJson must agree on key
 * names, or stored pins stop decoding.
 */
#include "HelvaneKit/link/PinnedPeer.h"

#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/DirectReader.h"
#include "HelvaneKit/link/DirectWriter.h"

#include <QJsonArray>

#include <algorithm>

QJsonObject PinnedPeer::toJson() const {
    DirectWriter w;
    w.setString(u"id", id);
    w.setString(u"platform", platform);
    w.setString(u"name", name);
    w.setString(u"signingPublicKey", signingPublicKey);
    w.setString(u"hpkePublicKey", hpkePublicKey);
    w.setString(u"actionPublicKey", actionPublicKey);
    w.setDate(u"pairedAt", pairedAt);
    return w.object();
}

platform::Result<PinnedPeer, DecodingError> PinnedPeer::fromJson(const QJsonObject& object) {
    DirectReader r(object);
    PinnedPeer record;
    record.id = r.string(u"id");
    record.platform = r.string(u"platform");
    record.name = r.string(u"name");
    record.signingPublicKey = r.string(u"signingPublicKey");
    record.hpkePublicKey = r.string(u"hpkePublicKey");
    record.actionPublicKey = r.optionalString(u"actionPublicKey");
    record.pairedAt = r.date(u"pairedAt");
    return r.finish(std::move(record));
}

QByteArray PinnedPeer::encodeSet(const std::vector<PinnedPeer>& pins) {
    QJsonArray array;
    for (const PinnedPeer& pin : pins) {
        array.append(pin.toJson());
    }
    return DirectCoding::encodeArray(array);
}

platform::Result<std::vector<PinnedPeer>, DecodingError> PinnedPeer::decodeSet(const QByteArray& bytes) {
    const platform::Result<QJsonArray, DecodingError> array = DirectCoding::parseArray(bytes);
    if (!array) {
        return array.error();
    }
    std::vector<PinnedPeer> pins;
    for (const QJsonValue& element : *array) {
        if (!element.isObject()) {
            return DecodingError{QStringLiteral("Expected a JSON object for each pinned device.")};
        }
        // One bad pin fails the whole set, so a caller is not handed a shortened list that it
        // might save over the full one.
        platform::Result<PinnedPeer, DecodingError> pin = fromJson(element.toObject());
        if (!pin) {
            return pin.error();
        }
        pins.push_back(std::move(pin).value());
    }
    return pins;
}

std::vector<PinnedPeer> PinnedPeer::withMac(const std::vector<PinnedPeer>& pins, PinnedPeer mac) {
    std::vector<PinnedPeer> kept;
    // A pin stays only if both its id and its platform differ. With Mac A and phone P pinned,
    // adding Mac B gives P, B. The lambda reads mac by reference, so the move must wait until the
    // copy is done.
    std::copy_if(pins.begin(), pins.end(), std::back_inserter(kept),
                 [&](const PinnedPeer& pin) { return pin.id != mac.id && pin.platform != mac.platform; });
    kept.push_back(std::move(mac));
    return kept;
}

std::vector<PinnedPeer> PinnedPeer::withPhone(const std::vector<PinnedPeer>& pins, PinnedPeer phone) {
    // phone.id has to be read before phone is moved from. Pinning B again in A, B, C gives A, C,
    // B.
    std::vector<PinnedPeer> kept = without(pins, phone.id);
    kept.push_back(std::move(phone));
    return kept;
}

std::vector<PinnedPeer> PinnedPeer::without(const std::vector<PinnedPeer>& pins, const QString& id) {
    std::vector<PinnedPeer> kept;
    std::copy_if(pins.begin(), pins.end(), std::back_inserter(kept),
                 [&](const PinnedPeer& pin) { return pin.id != id; });
    return kept;
}
