'use strict';
// The fake's own checks of what a device signs: Ed25519 by node:crypto over
// raw 32-byte keys, and strict standard Base64.
const crypto = require('node:crypto');

const base64Text = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

// The bytes of strict standard Base64 (padded, no line breaks), or null.
function decodeBase64(text) {
  if (typeof text !== 'string' || !base64Text.test(text)) {
    return null;
  }
  const bytes = Buffer.from(text, 'base64');
  return bytes.toString('base64') === text ? bytes : null;
}

function ed25519Key(raw) {
  return crypto.createPublicKey({
    key: { kty: 'OKP', crv: 'Ed25519', x: raw.toString('base64url') },
    format: 'jwk',
  });
}

// True when `signature` (64 bytes) signs `message` with the raw public key.
function verifies(publicKey, message, signature) {
  if (!publicKey || publicKey.length !== 32 || !signature || signature.length !== 64) {
    return false;
  }
  try {
    return crypto.verify(null, message, ed25519Key(publicKey), signature);
  } catch {
    return false;
  }
}

function randomBytes(count) {
  return crypto.randomBytes(count);
}

function randomId(prefix) {
  return `${prefix}-${crypto.randomUUID()}`;
}

module.exports = { decodeBase64, verifies, randomBytes, randomId };
