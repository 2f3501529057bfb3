'use strict';
// The device link's routes: a direct envelope from one device of an
// account to another, which waits for the recipient on the relay
// (routes/connect.cjs) and is pushed to its open channels; a device of the
// account revoked by another; and the account's personal project, which
// /v1/me names once a test gave the user one.
//
// Controls:
//   POST /users/personal-project { "user_id", "project_id" }  "personal_project_id" of that user's /v1/me
//   POST /devices/listed-keys    { "device_id", "hpke_public_key" } the key-agreement key listed for
//                                 that device from now on
module.exports = function registerLink(api) {
  const { platform, fail } = api;

  function text(body, key) {
    const value = body && body[key];
    if (typeof value !== 'string') {
      fail(400, 'bad_request', `"${key}" must be text.`);
    }
    return value;
  }

  function deviceOfAccount(context, id) {
    const device = api.requireDevice(context);
    const asked = platform.devices.get(id);
    if (!asked || asked.userId !== device.userId) {
      fail(404, 'device_not_found', 'No device of this account has this id.');
    }
    return { device, asked };
  }

  api.route('POST', '/v1/relay/direct', async (context) => {
    const envelope = context.body && context.body.envelope;
    if (!envelope || typeof envelope !== 'object') {
      fail(400, 'bad_request', '"envelope" must be an object.');
    }
    const { device, asked } = deviceOfAccount(context, text(envelope, 'recipient_device_id'));
    if (text(envelope, 'sender_device_id') !== device.id) {
      fail(403, 'sender_mismatch', 'The envelope names another sender.');
    }
    await api.relay.deliver(envelope, asked.id);
    return { envelope_id: envelope.envelope_id, state: 'queued' };
  });

  api.route('POST', '/v1/devices/:deviceId/revoke', (context) => {
    const { asked } = deviceOfAccount(context, context.params.deviceId);
    asked.state = 'revoked';
    return {};
  });

  api.control('POST', '/users/personal-project', ({ body }) => {
    const user = platform.users.get(text(body, 'user_id'));
    if (!user) {
      fail(404, 'user_not_found', 'No such user.');
    }
    user.personalProjectId = text(body, 'project_id');
    return {};
  });

  api.control('POST', '/devices/listed-keys', ({ body }) => {
    const device = platform.devices.get(text(body, 'device_id'));
    if (!device) {
      fail(404, 'device_not_found', 'No such device.');
    }
    device.keys.hpke_public_key = text(body, 'hpke_public_key');
    return {};
  });
};
