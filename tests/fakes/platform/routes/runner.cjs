'use strict';
// Fake runners: devices of an account ("runner-…" platform) that answer the
// global conversation, with keys and a cipher of their own: Ed25519 from
// node:crypto and HPKE (DHKEM(X25519, HKDF-SHA256), HKDF-SHA256,
// ChaCha20-Poly1305) from the @hpke packages, a second implementation of the
// relay envelope beside the product's. A runner takes what the relay
// delivers to it: it checks the envelope (version, suite, its own id as the
// recipient, the expiry, the sender's signature by the key the server
// lists) and opens it. A "conversation.message" is answered with a
// "conversation.event", a "conversation.reply" and a "result.content" to
// the sender, each sealed and signed here; the reply says how many bytes
// the runner opened and their SHA-256.
//
// Controls:
//   POST /runners            { "user_id", "name"?, "platform"?, "state"? } -> { "device_id" }
//   POST /runners/:id/seal   { "recipient_device_id", "kind", "plaintext" | "plaintext_base64",
//                              "message_id"?, "project_id"?, "expires_in"? (s), "queue"? }
//                            -> { "envelope" }, delivered to the recipient when "queue"
//   GET  /runners/opened     -> { "opened": [...] } every envelope taken, opened or why not
//   GET  /runners/sent       -> { "sent": [{ "kind", "envelope_id", "plaintext" }] } the answers sealed
const crypto = require('node:crypto');
const { decodeBase64, verifies } = require('../lib/proofs.cjs');

const suiteName = 'hpke-base-x25519-sha256-chacha20poly1305';
const replyLife = 3600;

module.exports = function registerRunner(api) {
  const { platform, labels, fail } = api;
  const { CipherSuite, HkdfSha256 } = api.load('@hpke/core');
  const { DhkemX25519HkdfSha256 } = api.load('@hpke/dhkem-x25519');
  const { Chacha20Poly1305 } = api.load('@hpke/chacha20poly1305');
  const suite = new CipherSuite({ kem: new DhkemX25519HkdfSha256(), kdf: new HkdfSha256(), aead: new Chacha20Poly1305() });

  api.runners = new Map(); // device id -> runner
  let opened = [];
  let sent = [];
  api.onReset(() => {
    api.runners.clear();
    opened = [];
    sent = [];
  });

  function expiryText(milliseconds) {
    return new Date(Math.floor(milliseconds / 1000) * 1000).toISOString().replace(/\.\d+Z$/, 'Z');
  }

  // The header's lines as the HPKE info and the first part of what is signed.
  function infoOf(envelope) {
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

  class Runner {
    constructor(device, signing, hpke) {
      this.device = device;
      this.signing = signing; // node:crypto private key
      this.hpke = hpke; // @hpke key pair
    }

    get id() {
      return this.device.id;
    }

    async seal({ recipient, kind, plaintext, messageId, projectId, expiresIn }) {
      const target = platform.devices.get(recipient);
      if (!target) {
        fail(404, 'device_not_found', `No device ${recipient}.`);
      }
      const envelope = {
        v: 1,
        envelope_id: crypto.randomUUID(),
        message_id: messageId ?? crypto.randomUUID(),
        project_id: projectId ?? `personal-${this.device.userId}`,
        sender_device_id: this.id,
        recipient_device_id: recipient,
        kind,
        expires_at: expiryText(Date.now() + (expiresIn ?? replyLife) * 1000),
        suite: suiteName,
      };
      const info = infoOf(envelope);
      const recipientPublicKey = await suite.kem.deserializePublicKey(
        new Uint8Array(decodeBase64(target.keys.hpke_public_key)),
      );
      const sender = await suite.createSenderContext({ recipientPublicKey, info: new Uint8Array(info) });
      const ciphertext = Buffer.from(await sender.seal(new Uint8Array(plaintext)));
      const enc = Buffer.from(new Uint8Array(sender.enc));
      envelope.enc = enc.toString('base64');
      envelope.ciphertext = ciphertext.toString('base64');
      envelope.sig = crypto.sign(null, signedBytes(info, enc, ciphertext), this.signing).toString('base64');
      return envelope;
    }

    // The plaintext of an envelope for this runner, or why it cannot be opened.
    async open(envelope) {
      if (envelope.v !== 1 || envelope.suite !== suiteName) {
        throw new Error('version or suite');
      }
      if (envelope.recipient_device_id !== this.id) {
        throw new Error('not for this runner');
      }
      if (!(Date.parse(envelope.expires_at) > Date.now())) {
        throw new Error('expired');
      }
      const sender = platform.devices.get(envelope.sender_device_id);
      if (!sender || sender.userId !== this.device.userId) {
        throw new Error('unknown sender');
      }
      const info = infoOf(envelope);
      const enc = decodeBase64(envelope.enc);
      const ciphertext = decodeBase64(envelope.ciphertext);
      const signature = decodeBase64(envelope.sig);
      if (!enc || !ciphertext || !signature) {
        throw new Error('encoding');
      }
      if (!verifies(decodeBase64(sender.keys.signing_public_key), signedBytes(info, enc, ciphertext), signature)) {
        throw new Error('bad signature');
      }
      const recipient = await suite.createRecipientContext({
        recipientKey: this.hpke.privateKey,
        enc: new Uint8Array(enc),
        info: new Uint8Array(info),
      });
      return Buffer.from(await recipient.open(new Uint8Array(ciphertext)));
    }

    async answer(envelope, message) {
      const common = { adapter: 'codex', simulated: false, session: 'runner-session-1' };
      const heard = `Heard ${message.size} bytes, sha256 ${message.digest}`;
      const answers = [
        [
          'conversation.event',
          { ...common, conversation_id: message.json.conversation_id, reply_to: envelope.message_id,
            text: 'not the partial text', partial_text: 'Reading the question', activity: 'reading' },
        ],
        [
          'conversation.reply',
          { ...common, conversation_id: message.json.conversation_id, reply_to: envelope.message_id, text: heard,
            activity: 'answered', usage_source: 'exact', input_tokens: 12, output_tokens: 0 },
        ],
        ['result.content', { adapter: 'codex', simulated: false, summary: 'Answered', scope: message.json.scope ?? [] }],
      ];
      for (const [kind, body] of answers) {
        const plaintext = Buffer.from(JSON.stringify(body), 'utf8');
        const sealed = await this.seal({
          recipient: envelope.sender_device_id,
          kind,
          plaintext,
          messageId: envelope.message_id,
          projectId: envelope.project_id,
        });
        sent.push({ kind, envelope_id: sealed.envelope_id, plaintext: plaintext.toString('utf8') });
        await api.relay.deliver(sealed, envelope.sender_device_id);
      }
    }

    // What the relay delivers to this runner.
    async take(envelope) {
      const record = { envelope_id: envelope.envelope_id, message_id: envelope.message_id, kind: envelope.kind,
        project_id: envelope.project_id, sender_device_id: envelope.sender_device_id,
        expires_at: envelope.expires_at };
      let plaintext;
      try {
        plaintext = await this.open(envelope);
      } catch (error) {
        opened.push({ ...record, error: String(error && error.message ? error.message : error) });
        return;
      }
      const digest = crypto.createHash('sha256').update(plaintext).digest('hex');
      opened.push({ ...record, plaintext: plaintext.toString('utf8'), size: plaintext.length, sha256: digest });
      if (envelope.kind === 'conversation.message') {
        await this.answer(envelope, { json: JSON.parse(plaintext.toString('utf8')), size: plaintext.length, digest });
      }
    }
  }

  api.control('POST', '/runners', async ({ body }) => {
    const user = platform.users.get(body && body.user_id);
    if (!user) {
      fail(404, 'user_not_found', 'No such user.');
    }
    const { publicKey, privateKey } = crypto.generateKeyPairSync('ed25519');
    const hpke = await suite.kem.generateKeyPair();
    const hpkePublic = Buffer.from(new Uint8Array(await suite.kem.serializePublicKey(hpke.publicKey)));
    const device = platform.addDevice(
      user,
      {
        platform: body.platform ?? 'runner-linux',
        name: body.name ?? 'Runner',
        signing_public_key: Buffer.from(publicKey.export({ format: 'jwk' }).x, 'base64url').toString('base64'),
        hpke_public_key: hpkePublic.toString('base64'),
      },
      body.state ?? 'trusted',
    );
    api.runners.set(device.id, new Runner(device, privateKey, hpke));
    return { device_id: device.id };
  });

  api.control('POST', '/runners/:runnerId/seal', async ({ params, body }) => {
    const runner = api.runners.get(params.runnerId);
    if (!runner || !body || typeof body.kind !== 'string' || typeof body.recipient_device_id !== 'string') {
      fail(400, 'bad_request', 'A runner, a "kind" and a "recipient_device_id".');
    }
    const plaintext =
      typeof body.plaintext_base64 === 'string'
        ? Buffer.from(body.plaintext_base64, 'base64')
        : Buffer.from(String(body.plaintext ?? ''), 'utf8');
    const envelope = await runner.seal({
      recipient: body.recipient_device_id,
      kind: body.kind,
      plaintext,
      messageId: body.message_id,
      projectId: body.project_id,
      expiresIn: body.expires_in,
    });
    if (body.queue) {
      await api.relay.deliver(envelope, body.recipient_device_id);
    }
    return { envelope };
  });

  api.control('GET', '/runners/opened', () => ({ opened }));
  api.control('GET', '/runners/sent', () => ({ sent }));
};
