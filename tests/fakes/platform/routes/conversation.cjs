'use strict';
// The account's global conversation and the public keys of one device of
// the account, as the account session reads them before it seals a message
// or opens a reply. Messages posted to the conversation and the relay are
// answered by routes/connect.cjs.
module.exports = function registerConversation(api) {
  const { platform, fail } = api;

  api.route('GET', '/v1/conversations/global', (context) => {
    const device = api.requireDevice(context);
    return { id: `conversation-${device.userId}`, project_id: `personal-${device.userId}`, title: 'Global' };
  });

  api.route('GET', '/v1/device-keys/:deviceId', (context) => {
    const device = api.requireDevice(context);
    const asked = platform.devices.get(context.params.deviceId);
    if (!asked || asked.userId !== device.userId) {
      fail(404, 'device_not_found', 'No device of this account has this id.');
    }
    return { ...api.deviceRecord(asked), presence: null };
  });
};
