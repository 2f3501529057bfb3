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
const { decodeBase64 } = require('../lib/proofs.cjs');
const envelopes = require('../lib/envelope.cjs');

const replyLife = 3600;

module.exports = function registerRunner(api) {
  const { platform, labels, fail } = api;
  const suite = envelopes.makeSuite(api.load);

  api.runners = new Map(); // device id -> runner
  let opened = [];
  let sent = [];
  api.onReset(() => {
    api.runners.clear();
    opened = [];
    sent = [];
  });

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
      const header = {
        envelope_id: crypto.randomUUID(),
        message_id: messageId ?? crypto.randomUUID(),
        project_id: projectId ?? `personal-${this.device.userId}`,
        sender_device_id: this.id,
        recipient_device_id: recipient,
        kind,
        expires_at: envelopes.expiryText(Date.now() + (expiresIn ?? replyLife) * 1000),
      };
      const recipientKey = decodeBase64(target.keys.hpke_public_key);
      return envelopes.seal(suite, labels, { header, recipientKey, signing: this.signing, plaintext });
    }

    // The plaintext of an envelope for this runner, or why it cannot be opened.
    async open(envelope) {
      return envelopes.open(suite, labels, {
        envelope,
        recipientId: this.id,
        recipientKey: this.hpke.privateKey,
        senderKeyOf: () => {
          const sender = platform.devices.get(envelope.sender_device_id);
          if (!sender || sender.userId !== this.device.userId) {
            throw new Error('unknown sender');
          }
          return decodeBase64(sender.keys.signing_public_key);
        },
      });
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
    const hpke = await envelopes.newHpkeKey(suite);
    const device = platform.addDevice(
      user,
      {
        platform: body.platform ?? 'runner-linux',
        name: body.name ?? 'Runner',
        signing_public_key: envelopes.rawEd25519(publicKey).toString('base64'),
        hpke_public_key: hpke.raw.toString('base64'),
      },
      body.state ?? 'trusted',
    );
    api.runners.set(device.id, new Runner(device, privateKey, hpke.pair));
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
