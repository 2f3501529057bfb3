'use strict';
// The account routes: development sign-in, joining with a code, device
// enrolment and pairing offers, device sessions, and the account's own
// record and devices. Every proof is checked here over the product's
// labels (lib/labels.cjs).
//
// Enrolment, by challenge:
//   start (user)   -> mode "enroll"; refused 403 once the user has a trusted device
//   start (device) -> mode "offer", a pairing offer of that device's account
//   complete       -> "enroll": the new device is trusted at once;
//                     "offer": it is "pending" with a verification code, and the
//                     offer is "ready_to_confirm"
//   enrollments/:id -> (the offering device) the offer's state, and the
//                     joined device's id, name, platform and keys once it
//                     joined; "expired" once its time has passed
//   confirm        -> (the offering device) the pending device is trusted
//   sessions       -> for trusted devices; a device still waiting to be
//                     confirmed is told 401, a revoked one 403
//
// Controls:
//   POST /invite-codes  { "code", "project_id"?, "project_alias"? } a code /v1/join redeems
//   POST /enrollments/expire { "challenge_id" } the offer's time is up now
const crypto = require('node:crypto');
const { decodeBase64, verifies, randomBytes, randomId } = require('../lib/proofs.cjs');

const challengeLife = 10 * 60 * 1000;

module.exports = function registerAccount(api) {
  const { platform, labels, fail } = api;
  let enrollments = new Map(); // challenge id -> { id, nonce, mode, userId, offeredBy, expiresAt, state, deviceId }
  let sessionChallenges = new Map(); // challenge id -> { nonce, deviceId }
  let inviteCodes = new Map(); // code -> { project_id, project_alias }
  api.onReset(() => {
    enrollments = new Map();
    sessionChallenges = new Map();
    inviteCodes = new Map();
  });

  function text(body, key) {
    const value = body && body[key];
    if (typeof value !== 'string') {
      fail(400, 'bad_request', `"${key}" must be text.`);
    }
    return value;
  }

  function bytes(body, key) {
    const value = decodeBase64(text(body, key));
    if (!value) {
      fail(400, 'bad_request', `"${key}" must be standard Base64.`);
    }
    return value;
  }

  // The published keys of a device, each checked for its size.
  function publishedKeys(body) {
    const keys = body && body.keys;
    if (!keys || typeof keys !== 'object') {
      fail(400, 'bad_request', '"keys" must be an object.');
    }
    const signing = bytes(keys, 'signing_public_key');
    const hpke = bytes(keys, 'hpke_public_key');
    if (signing.length !== 32 || hpke.length !== 32) {
      fail(400, 'bad_key', 'Public keys are 32 bytes.');
    }
    const action = keys.action_public_key === undefined ? null : bytes(keys, 'action_public_key');
    return { record: { ...keys, platform: text(keys, 'platform'), name: text(keys, 'name') }, signing, hpke, action };
  }

  function requireProof(publicKey, message, signature) {
    if (!verifies(publicKey, message, signature)) {
      fail(401, 'bad_proof', 'The proof does not verify.');
    }
  }

  api.route('POST', '/dev/idp/token', ({ body }) => {
    const user = platform.userForSubject(text(body, 'subject'), text(body, 'name'));
    return { access_token: platform.issueUserToken(user) };
  });

  api.route('POST', '/v1/join', ({ body }) => {
    const code = text(body, 'code');
    const displayName = text(body, 'display_name');
    const keys = publishedKeys(body);
    const message = Buffer.concat([labels.joinCode, Buffer.from(code, 'utf8'), Buffer.from('\n'), keys.signing, keys.hpke]);
    requireProof(keys.signing, message, bytes(body, 'proof'));
    const invite = inviteCodes.get(code);
    if (!invite) {
      fail(404, 'invite_not_found', 'This join code is not known.');
    }
    const user = platform.newUser(displayName);
    const device = platform.addDevice(user, keys.record, 'trusted');
    return { user_id: user.id, device_id: device.id, ...invite };
  });

  api.route('POST', '/v1/devices/enroll/start', (context) => {
    const user = api.requireUser(context);
    let mode = 'enroll';
    if (context.device) {
      mode = 'offer';
    } else if (platform.trustedDevicesOf(user.id).length > 0) {
      fail(403, 'needs_pairing', 'This account already has a trusted device.');
    }
    const challenge = {
      // A UUID, as the pairing link carries it.
      id: crypto.randomUUID(),
      nonce: randomBytes(32).toString('base64'),
      mode,
      userId: user.id,
      offeredBy: context.device ? context.device.id : null,
      expiresAt: new Date(Date.now() + challengeLife),
      state: 'waiting',
      deviceId: null,
    };
    enrollments.set(challenge.id, challenge);
    return {
      challenge_id: challenge.id,
      nonce: challenge.nonce,
      mode: challenge.mode,
      expires_at: challenge.expiresAt.toISOString(),
    };
  });

  api.route('POST', '/v1/devices/enroll/complete', (context) => {
    const { body } = context;
    const challenge = enrollments.get(text(body, 'challenge_id'));
    if (!challenge || challenge.state !== 'waiting' || challenge.expiresAt.getTime() <= Date.now()) {
      fail(404, 'challenge_not_found', 'This enrolment is not open.');
    }
    if (text(body, 'nonce') !== challenge.nonce) {
      fail(400, 'bad_nonce', 'The nonce is not the challenge\'s.');
    }
    if (challenge.mode === 'enroll' && (!context.user || context.user.id !== challenge.userId)) {
      fail(401, 'unauthorized', 'Sign in as the user who started the enrolment.');
    }
    const keys = publishedKeys(body);
    const label = keys.action ? labels.enrollmentV2 : labels.enrollmentV1;
    const message = Buffer.concat([
      label,
      Buffer.from(challenge.id, 'utf8'),
      Buffer.from('\n'),
      Buffer.from(challenge.nonce, 'base64'),
      keys.signing,
      keys.hpke,
      ...(keys.action ? [keys.action] : []),
    ]);
    requireProof(keys.signing, message, bytes(body, 'proof'));
    const user = platform.users.get(challenge.userId);
    if (challenge.mode === 'enroll') {
      const device = platform.addDevice(user, keys.record, 'trusted');
      challenge.state = 'completed';
      challenge.deviceId = device.id;
      return { device_id: device.id, state: device.state };
    }
    const device = platform.addDevice(user, keys.record, 'pending');
    challenge.state = 'ready_to_confirm';
    challenge.deviceId = device.id;
    challenge.verificationCode = String(randomBytes(4).readUInt32BE() % 1000000).padStart(6, '0');
    return { device_id: device.id, state: device.state, verification_code: challenge.verificationCode };
  });

  function offerOf(context, challengeId) {
    const device = api.requireDevice(context);
    const challenge = enrollments.get(challengeId);
    if (!challenge || challenge.mode !== 'offer' || challenge.offeredBy !== device.id) {
      fail(404, 'challenge_not_found', 'No such pairing offer of this device.');
    }
    return challenge;
  }

  function isOpen(challenge) {
    return challenge.expiresAt.getTime() > Date.now();
  }

  api.route('GET', '/v1/devices/enrollments/:challengeId', (context) => {
    const challenge = offerOf(context, context.params.challengeId);
    const live = challenge.state === 'confirmed' || isOpen(challenge);
    const status = { challenge_id: challenge.id, state: live ? challenge.state : 'expired' };
    const device = challenge.deviceId && platform.devices.get(challenge.deviceId);
    if (device) {
      Object.assign(status, {
        device_id: device.id,
        device_name: device.name,
        platform: device.platform,
        signing_public_key: device.keys.signing_public_key,
        hpke_public_key: device.keys.hpke_public_key,
        action_public_key: device.keys.action_public_key,
      });
    }
    return status;
  });

  api.route('POST', '/v1/devices/enroll/confirm', (context) => {
    const challenge = offerOf(context, text(context.body, 'challenge_id'));
    if (challenge.state !== 'ready_to_confirm' || !isOpen(challenge)) {
      fail(409, 'not_ready', 'No device has completed this offer.');
    }
    platform.devices.get(challenge.deviceId).state = 'trusted';
    challenge.state = 'confirmed';
    return {};
  });

  api.route('POST', '/v1/devices/session/challenge', ({ body }) => {
    const deviceId = text(body, 'device_id');
    if (!platform.devices.has(deviceId)) {
      fail(404, 'device_not_found', 'This device is not known.');
    }
    const challenge = { id: randomId('session'), nonce: randomBytes(32).toString('base64'), deviceId };
    sessionChallenges.set(challenge.id, challenge);
    return { challenge_id: challenge.id, nonce: challenge.nonce };
  });

  api.route('POST', '/v1/devices/session', ({ body }) => {
    const deviceId = text(body, 'device_id');
    const challengeId = text(body, 'challenge_id');
    const challenge = sessionChallenges.get(challengeId);
    if (!challenge || challenge.deviceId !== deviceId || text(body, 'nonce') !== challenge.nonce) {
      fail(404, 'challenge_not_found', 'This session challenge is not open.');
    }
    sessionChallenges.delete(challengeId);
    const device = platform.devices.get(deviceId);
    const message = Buffer.concat([
      labels.deviceSession,
      Buffer.from(challengeId, 'utf8'),
      Buffer.from('\n'),
      Buffer.from(deviceId, 'utf8'),
      Buffer.from('\n'),
      Buffer.from(challenge.nonce, 'base64'),
    ]);
    requireProof(decodeBase64(device.keys.signing_public_key), message, bytes(body, 'signature'));
    if (device.state === 'pending') {
      fail(401, 'device_pending', 'This device is waiting to be confirmed.');
    }
    if (device.state !== 'trusted') {
      fail(403, 'device_not_trusted', 'This device is not trusted.');
    }
    const { token, expiresAt } = platform.issueDeviceToken(device);
    return { access_token: token, expires_at: expiresAt.toISOString() };
  });

  api.route('GET', '/v1/me', (context) => {
    const user = api.requireUser(context);
    const me = { user_id: user.id, name: user.name, display_name: user.name, edition: 'personal', capabilities: [] };
    if (user.personalProjectId) {
      me.personal_project_id = user.personalProjectId;
    }
    return me;
  });

  api.route('GET', '/v1/devices', (context) => {
    const device = api.requireDevice(context);
    const mine = [...platform.devices.values()].filter((each) => each.userId === device.userId);
    return { devices: mine.map(api.deviceRecord) };
  });

  api.control('POST', '/enrollments/expire', ({ body }) => {
    const challenge = enrollments.get(text(body, 'challenge_id'));
    if (!challenge) {
      fail(404, 'challenge_not_found', 'No such enrolment.');
    }
    challenge.expiresAt = new Date(Date.now() - 1);
    return {};
  });

  api.control('POST', '/invite-codes', ({ body }) => {
    const invite = {};
    for (const key of ['project_id', 'project_alias']) {
      if (typeof body[key] === 'string') {
        invite[key] = body[key];
      }
    }
    inviteCodes.set(text(body, 'code'), invite);
    return {};
  });
};
