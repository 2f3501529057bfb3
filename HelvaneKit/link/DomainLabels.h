#pragma once

#include <string_view>

// The fixed texts that open every byte string this device signs, seals or
// hashes for another device. Each names the protocol, what the bytes are
// and the format's version, so a signature or a code made for one purpose
// can never be taken for another. They are part of the wire format: every
// phone, Mac and server that checks these bytes must use the same texts,
// and changing one is a new protocol version.
namespace domainlabels {

// The first line of a relay envelope's info bytes (the HPKE info and the
// start of the signed bytes). It holds no line feed, since the info joins
// its lines with line feeds.
inline constexpr char envelope[] = "helvane relay envelope v1";

// The start of the hashed input of the six-digit pairing verification code.
inline constexpr char pairingCode[] = "helvane pairing code v1";

// The start of every canonical phone-action message that an action proof
// signs (approval answers and commands).
inline constexpr char actionProof[] = "helvane phone action proof v1";

// The start of the bytes a device signs to redeem a join code, and so to
// enrol itself without a user sign-in.
inline constexpr char joinCode[] = "helvane join v1\n";

// The start of the enrolment proof a device signs with its new keys: version
// one publishes the signing and envelope keys, version two also a phone's
// action key.
inline constexpr char enrollmentV1[] = "helvane device enrollment v1\n";
inline constexpr char enrollmentV2[] = "helvane device enrollment v2\n";

// The start of the bytes an enrolled device signs to open a device session.
inline constexpr char deviceSession[] = "helvane device session v1\n";

static_assert(std::string_view(envelope).find('\n') == std::string_view::npos,
              "the envelope label is one line of the info bytes");

}  // namespace domainlabels
