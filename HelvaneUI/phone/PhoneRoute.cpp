/*
 * Hashes and names a route by the position of its case in the variant, so the order of the cases
 * matters here. The position is mixed into the seed first, then the payload of the active case is
 * hashed on top.
 */
#include "HelvaneUI/phone/PhoneRoute.h"

#include <QHashFunctions>

namespace {

size_t payloadHash(const phoneroute::Project& route, size_t seed) {
    return qHash(route.row, seed);
}
size_t payloadHash(const phoneroute::Agent& route, size_t seed) {
    return qHash(route.row, seed);
}
size_t payloadHash(const phoneroute::Result& route, size_t seed) {
    return qHash(route.id, seed);
}
// A route without payload adds nothing; Ready and Conversation still differ through positions 2
// and 4 already mixed into the seed.
size_t payloadHash(const phoneroute::Ready&, size_t seed) {
    return seed;
}
size_t payloadHash(const phoneroute::Conversation&, size_t seed) {
    return seed;
}
size_t payloadHash(const phoneroute::Approval&, size_t seed) {
    return seed;
}

}  // namespace

namespace phoneroute {

size_t qHash(const PhoneRoute& route, size_t seed) {
    const size_t withCase = qHashMulti(seed, route.index());
    return std::visit([withCase](const auto& payload) { return payloadHash(payload, withCase); }, route);
}

QString caseName(const PhoneRoute& route) {
    // Indexed by the variant's position, so the names must follow its declaration order: index 3
    // gives "result". A new case needs its name at the same place.
    static const char* const names[] = {"project", "agent", "ready", "result", "conversation", "approval"};
    return QString::fromLatin1(names[route.index()]);
}

}  // namespace phoneroute
