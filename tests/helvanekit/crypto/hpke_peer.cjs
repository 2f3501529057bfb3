// An independent HPKE peer for the cross-check: the @hpke packages from the
// npm registry (base mode, DHKEM(X25519, HKDF-SHA256), HKDF-SHA256,
// ChaCha20-Poly1305). Reads one JSON request on stdin, all bytes in hex:
//   {"op": "keys"}                                    -> {"sk", "pk"}
//   {"op": "seal", "pk", "info", "aad", "pt"}         -> {"enc", "ct"}
//   {"op": "open", "sk", "enc", "info", "aad", "ct"}  -> {"pt"} or {"error"}
// Usage: node hpke_peer.cjs <node_modules folder>
"use strict";
const { createRequire } = require("node:module");
const path = require("node:path");

const modules = process.argv[2];
const load = createRequire(path.join(modules, "hpke-peer.js"));
const { CipherSuite, HkdfSha256 } = load("@hpke/core");
const { DhkemX25519HkdfSha256 } = load("@hpke/dhkem-x25519");
const { Chacha20Poly1305 } = load("@hpke/chacha20poly1305");

const hex = (text) => new Uint8Array(Buffer.from(text, "hex"));
const toHex = (bytes) => Buffer.from(new Uint8Array(bytes)).toString("hex");

async function answer(request) {
  const suite = new CipherSuite({ kem: new DhkemX25519HkdfSha256(), kdf: new HkdfSha256(), aead: new Chacha20Poly1305() });
  if (request.op === "keys") {
    const pair = await suite.kem.generateKeyPair();
    return { sk: toHex(await suite.kem.serializePrivateKey(pair.privateKey)), pk: toHex(await suite.kem.serializePublicKey(pair.publicKey)) };
  }
  if (request.op === "seal") {
    const recipientPublicKey = await suite.kem.deserializePublicKey(hex(request.pk));
    const sender = await suite.createSenderContext({ recipientPublicKey, info: hex(request.info) });
    const ct = await sender.seal(hex(request.pt), hex(request.aad));
    return { enc: toHex(sender.enc), ct: toHex(ct) };
  }
  if (request.op === "open") {
    const recipientKey = await suite.kem.deserializePrivateKey(hex(request.sk));
    try {
      const recipient = await suite.createRecipientContext({ recipientKey, enc: hex(request.enc), info: hex(request.info) });
      return { pt: toHex(await recipient.open(hex(request.ct), hex(request.aad))) };
    } catch (error) {
      return { error: String(error && error.name ? error.name : error) };
    }
  }
  throw new Error("unknown op " + request.op);
}

let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => { input += chunk; });
process.stdin.on("end", () => {
  answer(JSON.parse(input)).then(
    (result) => { process.stdout.write(JSON.stringify(result)); },
    (error) => { process.stderr.write(String(error && error.stack ? error.stack : error)); process.exit(1); });
});
