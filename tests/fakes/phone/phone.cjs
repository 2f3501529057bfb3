'use strict';
// A fake phone of the tests: a program of its own that pairs with a
// desktop and exchanges direct messages with it over the platform server,
// written from the protocol and sharing no code with the client. It has
// its own keys (Ed25519 and P-256 from node:crypto, X25519 for HPKE), its
// own pairing code (SHA-256 over the product's label) and the fakes'
// envelope (tests/fakes/platform/lib/envelope.cjs).
//
//   node phone.cjs --labels HelvaneKit/link/DomainLabels.h --modules <node_modules>
//
// It reads one JSON command a line on its input and answers each with one
// JSON line on its output: { "id", "ok": true, ... } or
// { "id", "ok": false, "error" }.
//   { "command": "pair", "link", "name"? }  joins the desktop's offer
//        -> { "device_id", "code" } the new device id and the phone's code
//   { "command": "await_session", "timeout_ms", "every_ms" }
//        asks for a device session until the server grants one (a 401 or no
//        reply is tried again), then pins the offering desktop -> { "device_id" }
//   { "command": "send", "kind", "body" }   a direct message to the pinned
//        desktop, `body` the plaintext as text -> { "envelope_id", "message_id" }
//   { "command": "poll" }   the direct envelopes waiting: those from the pinned
//        desktop are opened and acknowledged
//        -> { "messages": [{ "kind", "body", "envelope_id", "sender" }] }
//   { "command": "await", "kind", "match", "timeout_ms", "every_ms" }
//        polls until a message of `kind` came whose body has every member of
//        `match` with the same value -> { "messages" } every message polled
//        since the last poll or await, in the order they came
//   { "command": "run_command", "command_text", "folder" }   a shell
//        command for the desktop, signed by the phone's action key
//        -> { "command_id", "envelope_id", "message_id" }
//   { "command": "stop_command", "command_id" }   stops it; no proof
//   { "command": "answer_approval", "request", "allow", "always" }   the
//        answer to an approval request (`request`: the body the desktop
//        sent), signed -> { "envelope_id", "message_id" }
//
// An action is signed as a phone signs it: the canonical message (the
// product's label, then the kind, id, nonce, signing time in milliseconds
// and the action's fields, each after its UTF-8 length in four big-endian
// bytes) with ECDSA over its SHA-256, in DER, by the P-256 action key the
// phone gave the desktop when it paired.
const crypto = require('node:crypto');
const readline = require('node:readline');
const { readLabels } = require('../platform/lib/labels.cjs');
const envelopes = require('../platform/lib/envelope.cjs');

function option(name) {
  const index = process.argv.indexOf(name);
  if (index < 0 || index + 1 >= process.argv.length) {
    throw new Error(`usage: node phone.cjs --labels <label header> --modules <node_modules folder> (${name} missing)`);
  }
  return process.argv[index + 1];
}

const labels = readLabels(option('--labels'));
module.paths.unshift(option('--modules'));
const suite = envelopes.makeSuite((name) => require(name));

const state = {
  signing: crypto.generateKeyPairSync('ed25519'),
  action: crypto.generateKeyPairSync('ec', { namedCurve: 'P-256' }),
  hpke: null,
  link: null,
  deviceId: null,
  token: null,
  mac: null,
};

function fromBase64url(text) {
  if (typeof text !== 'string' || !/^[A-Za-z0-9_-]+$/.test(text)) {
    throw new Error('not URL-safe base64');
  }
  return Buffer.from(text, 'base64url');
}

// The pairing link's fields, its keys as bytes.
function parseLink(text) {
  const url = new URL(text.trim());
  if (url.protocol !== 'helvane:' || url.host !== 'pair') {
    throw new Error('not a pairing link');
  }
  const item = (name) => {
    const values = url.searchParams.getAll(name);
    if (values.length !== 1) {
      throw new Error(`the link has no single "${name}"`);
    }
    return values[0];
  };
  if (item('v') !== '2') {
    throw new Error('not a link of version 2');
  }
  return {
    server: item('server'),
    challengeId: item('challenge'),
    nonce: fromBase64url(item('nonce')),
    expiresAt: new Date(Number(item('exp')) * 1000),
    macKey: fromBase64url(item('mac')),
    macHpkeKey: fromBase64url(item('mac_hpke')),
    macDeviceId: item('mac_device'),
    secret: fromBase64url(item('secret')),
  };
}

function rawActionKey() {
  const jwk = state.action.publicKey.export({ format: 'jwk' });
  return Buffer.concat([Buffer.from(jwk.x, 'base64url'), Buffer.from(jwk.y, 'base64url')]);
}

function signingKey() {
  return envelopes.rawEd25519(state.signing.publicKey);
}

// The six digits both screens show.
function pairingCode(link) {
  const input = Buffer.concat([
    labels.pairingCode,
    link.secret,
    link.nonce,
    link.macKey,
    link.macHpkeKey,
    signingKey(),
    state.hpke.raw,
    rawActionKey(),
  ]);
  const digest = crypto.createHash('sha256').update(input).digest();
  return String(digest.readUInt32BE(0) % 1000000).padStart(6, '0');
}

class HttpFailure extends Error {
  constructor(status, body) {
    super(`HTTP ${status}: ${JSON.stringify(body)}`);
    this.status = status;
  }
}

async function request(method, path, body, token) {
  const headers = { Accept: 'application/json' };
  if (body !== undefined) {
    headers['Content-Type'] = 'application/json';
  }
  if (method !== 'GET') {
    headers['Idempotency-Key'] = crypto.randomUUID().toUpperCase();
  }
  if (token) {
    headers.Authorization = `Bearer ${token}`;
  }
  const answer = await fetch(new URL(path, state.link.server), {
    method,
    headers,
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await answer.text();
  const json = text ? JSON.parse(text) : null;
  if (answer.status > 299) {
    throw new HttpFailure(answer.status, json);
  }
  return json;
}

async function pair({ link, name }) {
  state.link = parseLink(link);
  state.hpke = await envelopes.newHpkeKey(suite);
  const { challengeId, nonce } = state.link;
  const proof = crypto.sign(
    null,
    Buffer.concat([
      labels.enrollmentV2,
      Buffer.from(challengeId, 'utf8'),
      Buffer.from('\n'),
      nonce,
      signingKey(),
      state.hpke.raw,
      rawActionKey(),
    ]),
    state.signing.privateKey,
  );
  const joined = await request('POST', '/v1/devices/enroll/complete', {
    challenge_id: challengeId,
    nonce: nonce.toString('base64'),
    proof: proof.toString('base64'),
    keys: {
      platform: 'ios',
      name: name ?? 'Fake phone',
      signing_public_key: signingKey().toString('base64'),
      hpke_public_key: state.hpke.raw.toString('base64'),
      action_public_key: rawActionKey().toString('base64'),
    },
  });
  if (joined.state !== 'pending') {
    throw new Error(`the enrolment is ${joined.state}`);
  }
  state.deviceId = joined.device_id;
  return { device_id: joined.device_id, code: pairingCode(state.link) };
}

async function deviceSession() {
  const challenge = await request('POST', '/v1/devices/session/challenge', { device_id: state.deviceId });
  const signature = crypto.sign(
    null,
    Buffer.concat([
      labels.deviceSession,
      Buffer.from(challenge.challenge_id, 'utf8'),
      Buffer.from('\n'),
      Buffer.from(state.deviceId, 'utf8'),
      Buffer.from('\n'),
      Buffer.from(challenge.nonce, 'base64'),
    ]),
    state.signing.privateKey,
  );
  return request('POST', '/v1/devices/session', {
    device_id: state.deviceId,
    challenge_id: challenge.challenge_id,
    nonce: challenge.nonce,
    signature: signature.toString('base64'),
  });
}

async function awaitSession({ timeout_ms: timeout, every_ms: every }) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    try {
      const granted = await deviceSession();
      state.token = granted.access_token;
      state.mac = { id: state.link.macDeviceId, signing: state.link.macKey, hpke: state.link.macHpkeKey };
      return { device_id: state.deviceId };
    } catch (error) {
      if (error instanceof HttpFailure && error.status !== 401) {
        throw error;
      }
    }
    await new Promise((resolve) => setTimeout(resolve, every));
  }
  throw new Error('no device session in time');
}

function requirePaired() {
  if (!state.mac || !state.token) {
    throw new Error('not paired');
  }
}

async function sendToMac(kind, body) {
  requirePaired();
  const me = await request('GET', '/v1/me', undefined, state.token);
  const header = {
    envelope_id: crypto.randomUUID(),
    message_id: crypto.randomUUID(),
    project_id: me.personal_project_id,
    sender_device_id: state.deviceId,
    recipient_device_id: state.mac.id,
    kind,
    expires_at: envelopes.expiryText(Date.now() + 600 * 1000),
  };
  const envelope = await envelopes.seal(suite, labels, {
    header,
    recipientKey: state.mac.hpke,
    signing: state.signing.privateKey,
    plaintext: Buffer.from(body, 'utf8'),
  });
  await request('POST', '/v1/relay/direct', { envelope }, state.token);
  return { envelope_id: header.envelope_id, message_id: header.message_id };
}

async function send({ kind, body }) {
  return sendToMac(kind, body);
}

function lengthPrefixed(text) {
  const bytes = Buffer.from(text, 'utf8');
  const length = Buffer.alloc(4);
  length.writeUInt32BE(bytes.length);
  return Buffer.concat([length, bytes]);
}

// The proof of one action, signed now.
function prove(kind, id, fields) {
  const issuedAt = Date.now();
  const nonce = crypto.randomBytes(16).toString('base64url');
  const message = Buffer.concat([
    labels.actionProof,
    ...[kind, id, nonce, String(issuedAt), ...fields].map(lengthPrefixed),
  ]);
  const signature = crypto.sign('sha256', message, { key: state.action.privateKey, dsaEncoding: 'der' });
  return { nonce, issued_at: new Date(issuedAt).toISOString(), signature: signature.toString('base64') };
}

async function runCommand({ command_text: command, folder }) {
  const id = crypto.randomUUID().toLowerCase();
  const proof = prove('command.run', id, [command, folder]);
  const run = { id, command, folder, sent_at: new Date().toISOString(), proof };
  return { command_id: id, ...(await sendToMac('command.run', JSON.stringify(run))) };
}

async function stopCommand({ command_id: commandId }) {
  const stop = { command_id: commandId, sent_at: new Date().toISOString() };
  return sendToMac('command.stop', JSON.stringify(stop));
}

async function answerApproval({ request, allow, always }) {
  const asked = typeof request === 'string' ? JSON.parse(request) : request;
  const effectiveAlways = Boolean(allow && always && asked.always_allowed);
  const proof = prove('approval.answer', asked.id, [
    `allow=${allow ? 1 : 0}`,
    `always=${effectiveAlways ? 1 : 0}`,
    asked.tool,
    asked.summary,
    asked.detail ?? '',
    asked.folder ?? '',
  ]);
  const answer = {
    id: asked.id,
    allow: Boolean(allow),
    always: effectiveAlways,
    answered_at: new Date().toISOString(),
    proof,
  };
  return sendToMac('approval.answer', JSON.stringify(answer));
}

async function poll() {
  requirePaired();
  const waiting = await request('GET', '/v1/relay/envelopes', undefined, state.token);
  const messages = [];
  for (const envelope of waiting.envelopes) {
    if (envelope.sender_device_id !== state.mac.id) {
      continue;
    }
    const plaintext = await envelopes.open(suite, labels, {
      envelope,
      recipientId: state.deviceId,
      recipientKey: state.hpke.pair.privateKey,
      senderKeyOf: () => state.mac.signing,
    });
    await request('POST', `/v1/relay/envelopes/${encodeURIComponent(envelope.envelope_id)}/ack`, {}, state.token);
    messages.push({
      kind: envelope.kind,
      body: plaintext.toString('utf8'),
      envelope_id: envelope.envelope_id,
      sender: envelope.sender_device_id,
    });
  }
  return { messages };
}

function matches(message, kind, match) {
  if (message.kind !== kind) {
    return false;
  }
  const body = JSON.parse(message.body);
  return Object.entries(match ?? {}).every(([key, value]) => JSON.stringify(body[key]) === JSON.stringify(value));
}

async function awaitMessage({ kind, match, timeout_ms: timeout, every_ms: every }) {
  const deadline = Date.now() + timeout;
  const collected = [];
  while (true) {
    collected.push(...(await poll()).messages);
    if (collected.some((message) => matches(message, kind, match))) {
      return { messages: collected };
    }
    if (Date.now() >= deadline) {
      throw new Error(`no ${kind} matching ${JSON.stringify(match ?? {})} in time (${collected.length} others)`);
    }
    await new Promise((resolve) => setTimeout(resolve, every));
  }
}

const commands = {
  pair,
  await_session: awaitSession,
  send,
  poll,
  await: awaitMessage,
  run_command: runCommand,
  stop_command: stopCommand,
  answer_approval: answerApproval,
};

// One command at a time, in the order they came.
let queue = Promise.resolve();
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  queue = queue.then(async () => {
    let command = {};
    let answer;
    try {
      command = JSON.parse(line);
      const run = commands[command.command];
      if (!run) {
        throw new Error(`no command "${command.command}"`);
      }
      answer = { id: command.id, ok: true, ...(await run(command)) };
    } catch (error) {
      answer = { id: command.id, ok: false, error: String(error && error.message ? error.message : error) };
    }
    process.stdout.write(`${JSON.stringify(answer)}\n`);
  });
});
