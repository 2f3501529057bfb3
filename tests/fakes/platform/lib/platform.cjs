'use strict';
// What the fake platform server knows: users, devices and their keys, and
// the bearer tokens it gave out. Every route module reads and changes this
// one state; modules keep their own records (challenges, projects, ...)
// beside it.
const crypto = require('node:crypto');
const { randomId } = require('./proofs.cjs');

class HttpError extends Error {
  constructor(status, code, message) {
    super(message);
    this.status = status;
    this.code = code;
  }
}

function fail(status, code, message) {
  throw new HttpError(status, code, message);
}

class Platform {
  constructor() {
    this.reset();
  }

  reset() {
    this.users = new Map(); // id -> { id, subject, name }
    this.devices = new Map(); // id -> { id, userId, platform, name, state, keys }
    this.userTokens = new Map(); // token -> user id
    this.deviceTokens = new Map(); // token -> { deviceId, expiresAt }
    // The expiry of the device tokens given out from now on: a fixed time,
    // or a life in seconds from the moment a token is made.
    this.deviceTokenExpiry = { seconds: 900 };
  }

  userForSubject(subject, name) {
    for (const user of this.users.values()) {
      if (user.subject === subject) {
        return user;
      }
    }
    const user = { id: randomId('user'), subject, name };
    this.users.set(user.id, user);
    return user;
  }

  newUser(name) {
    const user = { id: randomId('user'), subject: null, name };
    this.users.set(user.id, user);
    return user;
  }

  issueUserToken(user) {
    const token = randomId('user-token');
    this.userTokens.set(token, user.id);
    return token;
  }

  addDevice(user, keys, state) {
    const device = {
      // Device ids are UUIDs, as the pairing link requires of the Mac's.
      id: crypto.randomUUID(),
      userId: user.id,
      platform: keys.platform,
      name: keys.name,
      state,
      keys: {
        signing_public_key: keys.signing_public_key,
        hpke_public_key: keys.hpke_public_key,
        action_public_key: keys.action_public_key ?? null,
      },
    };
    this.devices.set(device.id, device);
    return device;
  }

  trustedDevicesOf(userId) {
    return [...this.devices.values()].filter((device) => device.userId === userId && device.state === 'trusted');
  }

  issueDeviceToken(device) {
    const token = randomId('device-token');
    const expiry = this.deviceTokenExpiry;
    const expiresAt = expiry.at ? new Date(expiry.at) : new Date(Date.now() + expiry.seconds * 1000);
    this.deviceTokens.set(token, { deviceId: device.id, expiresAt });
    return { token, expiresAt };
  }

  // The user and device a bearer token stands for; a device token past its
  // expiry stands for nobody.
  authority(bearer) {
    if (!bearer) {
      return { user: null, device: null };
    }
    const userId = this.userTokens.get(bearer);
    if (userId) {
      return { user: this.users.get(userId), device: null };
    }
    const session = this.deviceTokens.get(bearer);
    if (session && session.expiresAt.getTime() > Date.now()) {
      const device = this.devices.get(session.deviceId);
      if (device && device.state === 'trusted') {
        return { user: this.users.get(device.userId), device };
      }
    }
    return { user: null, device: null };
  }
}

// The device as the server lists it, with every key.
function deviceRecord(device) {
  const record = {
    id: device.id,
    platform: device.platform,
    name: device.name,
    state: device.state,
    signing_public_key: device.keys.signing_public_key,
    hpke_public_key: device.keys.hpke_public_key,
  };
  if (device.keys.action_public_key) {
    record.action_public_key = device.keys.action_public_key;
  }
  return record;
}

module.exports = { Platform, HttpError, fail, deviceRecord };
