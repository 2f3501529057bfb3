'use strict';
// The relay web socket "v1/devices/channel": a trusted device with a live
// device token opens it; anyone else is refused before the upgrade. Open
// sockets are kept per device so that relay routes can push frames to them.
module.exports = function registerChannel(api) {
  api.openChannels = new Map(); // device id -> set of sockets
  api.onReset(() => {
    for (const sockets of api.openChannels.values()) {
      sockets.forEach((socket) => socket.terminate());
    }
    api.openChannels.clear();
  });
  api.channel('/v1/devices/channel', {
    authorize: (context) => api.requireDevice(context),
    connected(socket, context) {
      const id = context.device.id;
      if (!api.openChannels.has(id)) {
        api.openChannels.set(id, new Set());
      }
      api.openChannels.get(id).add(socket);
      socket.on('close', () => api.openChannels.get(id)?.delete(socket));
    },
  });
  api.control('GET', '/channels', () => ({
    open: Object.fromEntries([...api.openChannels].map(([id, sockets]) => [id, sockets.size])),
  }));
};
