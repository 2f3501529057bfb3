'use strict';
// The relay envelope as the fakes seal and open it, a second
// implementation beside the product's: HPKE base mode (DHKEM(X25519,
// HKDF-SHA256), HKDF-SHA256, ChaCha20-Poly1305) from the @hpke packages
// over the header's lines as the info, and an Ed25519 signature from
// node:crypto over the info, a zero byte, the encapsulated key and the
// ciphertext.
const crypto = require('node:crypto');
const { decodeBase64, verifies } = require('./proofs.cjs');

const suiteName = 'hpke-base-x25519-sha256-chacha20poly1305';

// The cipher suite, from the packages of the test's node_modules folder.
function makeSuite(load) {
  const { CipherSuite, HkdfSha256 } = load('@hpke/core');
  const { DhkemX25519HkdfSha256 } = load('@hpke/dhkem-x25519');
  const { Chacha20Poly1305 } = load('@hpke/chacha20poly1305');
  return new CipherSuite({ kem: new DhkemX25519HkdfSha256(), kdf: new HkdfSha256(), aead: new Chacha20Poly1305() });
}

// A time as the envelope writes it: whole seconds, no fraction.
function expiryText(milliseconds) {
  return new Date(Math.floor(milliseconds / 1000) * 1000).toISOString().replace(/\.\d+Z$/, 'Z');
}

// The header's lines as the HPKE info and the first part of what is signed.
function infoOf(labels, envelope) {
  const lines = [
    labels.envelope.toString('ascii'),
    envelope.envelope_id,
    envelope.message_id,
    envelope.project_id,
    envelope.sender_device_id,
    envelope.recipient_device_id,
    envelope.kind,
    expiryText(Date.parse(envelope.expires_at)),
  ];
  return Buffer.from(lines.join('\n'), 'utf8');
}

function signedBytes(info, enc, ciphertext) {
  return Buffer.concat([info, Buffer.from([0]), enc, ciphertext]);
}

// The raw 32-byte public key of a node:crypto Ed25519 key.
function rawEd25519(publicKey) {
  return Buffer.from(publicKey.export({ format: 'jwk' }).x, 'base64url');
}

// A new key-agreement key pair and its raw public key.
async function newHpkeKey(suite) {
  const pair = await suite.kem.generateKeyPair();
  const raw = Buffer.from(new Uint8Array(await suite.kem.serializePublicKey(pair.publicKey)));
  return { pair, raw };
}

// The envelope of `header` (every header field but the crypto ones)
// sealed for the raw key-agreement key and signed with the node:crypto key.
async function seal(suite, labels, { header, recipientKey, signing, plaintext }) {
  const envelope = { v: 1, ...header, suite: suiteName };
  const info = infoOf(labels, envelope);
  const recipientPublicKey = await suite.kem.deserializePublicKey(new Uint8Array(recipientKey));
  const sender = await suite.createSenderContext({ recipientPublicKey, info: new Uint8Array(info) });
  const ciphertext = Buffer.from(await sender.seal(new Uint8Array(plaintext)));
  const enc = Buffer.from(new Uint8Array(sender.enc));
  envelope.enc = enc.toString('base64');
  envelope.ciphertext = ciphertext.toString('base64');
  envelope.sig = crypto.sign(null, signedBytes(info, enc, ciphertext), signing).toString('base64');
  return envelope;
}

// The plaintext of an envelope for `recipientId`, signed by the raw key
// that `senderKeyOf()` gives (or throws for a sender it does not know);
// throws with the reason when it does not open.
async function open(suite, labels, { envelope, recipientId, recipientKey, senderKeyOf }) {
  if (envelope.v !== 1 || envelope.suite !== suiteName) {
    throw new Error('version or suite');
  }
  if (envelope.recipient_device_id !== recipientId) {
    throw new Error('not for this device');
  }
  if (!(Date.parse(envelope.expires_at) > Date.now())) {
    throw new Error('expired');
  }
  const senderKey = senderKeyOf();
  const info = infoOf(labels, envelope);
  const enc = decodeBase64(envelope.enc);
  const ciphertext = decodeBase64(envelope.ciphertext);
  const signature = decodeBase64(envelope.sig);
  if (!enc || !ciphertext || !signature) {
    throw new Error('encoding');
  }
  if (!verifies(senderKey, signedBytes(info, enc, ciphertext), signature)) {
    throw new Error('bad signature');
  }
  const recipient = await suite.createRecipientContext({
    recipientKey,
    enc: new Uint8Array(enc),
    info: new Uint8Array(info),
  });
  return Buffer.from(await recipient.open(new Uint8Array(ciphertext)));
}

module.exports = { suiteName, makeSuite, expiryText, rawEd25519, newHpkeKey, seal, open };
