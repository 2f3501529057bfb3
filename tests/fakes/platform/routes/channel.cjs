'use strict';
// The relay web socket "v1/devices/channel": a trusted device with a live
// device token opens it; anyone else is refused before the upgrade. Open
// sockets are kept per device: what waits for the device in the relay
// (routes/connect.cjs) is pushed to it as {"type":"envelope","data":...} at
// once and whenever more arrives, and its {"type":"ack_envelope"} frames
// acknowledge. Pings are answered unless the test switched that off.
//
// Controls:
//   GET  /channels          -> { "open": { device id: count }, "closes": [{ "device_id", "code" }],
//                              "pings": { device id: n }, "received": [{ "device_id", "text", "binary" }] }
//   POST /channels/pongs    { "on": bool } whether sockets opened from now on answer pings
//   POST /channels/frame    { "device_id", "text", "binary"? } one frame to the device's open sockets
//   POST /channels/drop     { "device_id" } the device's sockets cut without a close frame
module.exports = function registerChannel(api) {
  api.openChannels = new Map(); // device id -> set of sockets
  let closes = [];
  let pings = new Map(); // device id -> count
  let received = [];
  let pongs = true;
  api.onReset(() => {
    for (const sockets of api.openChannels.values()) {
      sockets.forEach((socket) => socket.terminate());
    }
    api.openChannels.clear();
    closes = [];
    pings = new Map();
    received = [];
    pongs = true;
  });

  function sendTo(deviceId, data, binary) {
    for (const socket of api.openChannels.get(deviceId) ?? []) {
      socket.send(data, { binary });
    }
  }

  api.pushEnvelope = (deviceId, envelope) => sendTo(deviceId, JSON.stringify({ type: 'envelope', data: envelope }), false);

  function acknowledged(text) {
    try {
      const frame = JSON.parse(text);
      if (frame && frame.type === 'ack_envelope' && frame.data && typeof frame.data.envelope_id === 'string') {
        api.relay.acknowledge(frame.data.envelope_id, 'channel');
      }
    } catch {
      // Not JSON: only recorded.
    }
  }

  api.channel('/v1/devices/channel', {
    authorize: (context) => api.requireDevice(context),
    autoPong: () => pongs,
    connected(socket, context) {
      const id = context.device.id;
      if (!api.openChannels.has(id)) {
        api.openChannels.set(id, new Set());
      }
      api.openChannels.get(id).add(socket);
      socket.on('ping', () => pings.set(id, (pings.get(id) ?? 0) + 1));
      socket.on('message', (data, binary) => {
        const text = data.toString('utf8');
        received.push({ device_id: id, text, binary });
        acknowledged(text);
      });
      socket.on('close', (code) => {
        closes.push({ device_id: id, code });
        api.openChannels.get(id)?.delete(socket);
      });
      for (const envelope of api.relay.waitingFor(id)) {
        socket.send(JSON.stringify({ type: 'envelope', data: envelope }));
      }
    },
  });
  api.control('GET', '/channels', () => ({
    open: Object.fromEntries([...api.openChannels].map(([id, sockets]) => [id, sockets.size])),
    closes,
    pings: Object.fromEntries(pings),
    received,
  }));
  api.control('POST', '/channels/pongs', ({ body }) => {
    pongs = Boolean(body && body.on);
    return {};
  });
  api.control('POST', '/channels/frame', ({ body }) => {
    if (!body || typeof body.device_id !== 'string' || typeof body.text !== 'string') {
      api.fail(400, 'bad_request', '"device_id" and "text" must be text.');
    }
    sendTo(body.device_id, body.binary ? Buffer.from(body.text, 'utf8') : body.text, Boolean(body.binary));
    return {};
  });
  api.control('POST', '/channels/drop', ({ body }) => {
    for (const socket of api.openChannels.get(body && body.device_id) ?? []) {
      socket.terminate();
    }
    return {};
  });
};
