'use strict';
// The control port's own routes: what every test scripts and reads,
// whatever the subsystem.
//   POST   /faults               one fault or a list (lib/faults.cjs)
//   GET    /requests             every request the REST port received, in order
//   DELETE /requests             forgets them
//   POST   /device-token-expiry  { "at": "<RFC 3339>" } or { "seconds": n }:
//                                the expiry of the device tokens made from now on
//   GET    /witness              { "hits": n } requests that reached the witness port
//   GET    /state                users and devices as the server holds them
//   POST   /reset                everything back to the start
function registerControls(api, { faults, log }) {
  api.control('POST', '/faults', ({ body }) => {
    for (const fault of Array.isArray(body) ? body : [body]) {
      faults.add(fault);
    }
    return {};
  });
  api.control('GET', '/requests', () => ({ requests: log }));
  api.control('DELETE', '/requests', () => {
    log.length = 0;
    return {};
  });
  api.control('POST', '/device-token-expiry', ({ body }) => {
    if (body && typeof body.at === 'string' && !Number.isNaN(Date.parse(body.at))) {
      api.platform.deviceTokenExpiry = { at: body.at };
    } else if (body && typeof body.seconds === 'number') {
      api.platform.deviceTokenExpiry = { seconds: body.seconds };
    } else {
      api.fail(400, 'bad_expiry', 'Give "at" (RFC 3339) or "seconds".');
    }
    return {};
  });
  api.control('GET', '/witness', () => ({ hits: api.witness.hits }));
  api.control('GET', '/state', () => ({
    users: [...api.platform.users.values()],
    devices: [...api.platform.devices.values()].map((device) => ({ ...api.deviceRecord(device), user_id: device.userId })),
  }));
  api.control('POST', '/reset', () => {
    api.reset();
    api.witness.hits = 0;
    return {};
  });
}

module.exports = { registerControls };
