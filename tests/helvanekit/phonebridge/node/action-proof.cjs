'use strict';
// Signs one phone action as a phone would, written from the protocol and
// sharing no code with the client: a P-256 key of its own from node:crypto,
// the canonical message (the product's label, then the kind, id, nonce,
// signing time in milliseconds and fields, each after its UTF-8 length as
// four big-endian bytes), and an ECDSA signature in DER over its SHA-256.
//
//   node action-proof.cjs --labels HelvaneKit/link/DomainLabels.h
//
// Reads one JSON object on its input: { "actions": [{ "kind", "id",
// "fields": [...], "issued_at_ms" }, ...] }, and signs every action with
// one new key; writes { "public_key" (standard base64 of X then Y),
// "proofs": [{ "nonce", "signature" (standard base64 of the DER form) }, ...] }
// in the order of the actions.
const crypto = require('node:crypto');
const { readLabels } = require('../../../fakes/platform/lib/labels.cjs');

const labelsIndex = process.argv.indexOf('--labels');
if (labelsIndex < 0 || labelsIndex + 1 >= process.argv.length) {
  throw new Error('usage: node action-proof.cjs --labels <label header>');
}
const labels = readLabels(process.argv[labelsIndex + 1]);

function item(text) {
  const bytes = Buffer.from(text, 'utf8');
  const length = Buffer.alloc(4);
  length.writeUInt32BE(bytes.length);
  return Buffer.concat([length, bytes]);
}

let input = '';
process.stdin.on('data', (chunk) => {
  input += chunk;
});
process.stdin.on('end', () => {
  const { actions } = JSON.parse(input);
  const { privateKey, publicKey } = crypto.generateKeyPairSync('ec', { namedCurve: 'P-256' });
  const jwk = publicKey.export({ format: 'jwk' });
  const raw = Buffer.concat([Buffer.from(jwk.x, 'base64url'), Buffer.from(jwk.y, 'base64url')]);
  const proofs = actions.map((action) => {
    const nonce = crypto.randomBytes(16).toString('base64url');
    const message = Buffer.concat([
      labels.actionProof,
      item(action.kind),
      item(action.id),
      item(nonce),
      item(String(action.issued_at_ms)),
      ...action.fields.map(item),
    ]);
    const signature = crypto.sign('sha256', message, { key: privateKey, dsaEncoding: 'der' });
    return { nonce, signature: signature.toString('base64') };
  });
  process.stdout.write(JSON.stringify({ public_key: raw.toString('base64'), proofs }));
});
