'use strict';
// The fake platform server of the tests: a second implementation of the
// platform's REST interface and relay channel, written from the protocol
// and sharing no code with the client. It listens on 127.0.0.1 only, on
// free ports, and writes them as one JSON line ({"rest": ..., "control":
// ..., "witness": ...}) on file 3 when that is open, else on its output:
//   rest     the platform's interface (routes/*.cjs, one module a subsystem)
//   control  what tests script and read: faults, token expiry, the log of
//            requests (lib/control.cjs and each module's own controls)
//   witness  a port that answers nothing but counts what reaches it, the
//            target of scripted redirects
//
//   node server.cjs --labels HelvaneKit/link/DomainLabels.h --modules <node_modules>
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { readLabels } = require('./lib/labels.cjs');
const { Platform, HttpError, fail, deviceRecord } = require('./lib/platform.cjs');
const { Router, readBody, sendJson, sendError, parseJson } = require('./lib/router.cjs');
const { Faults } = require('./lib/faults.cjs');
const { registerControls } = require('./lib/control.cjs');

function option(name) {
  const index = process.argv.indexOf(name);
  if (index < 0 || index + 1 >= process.argv.length) {
    throw new Error(`usage: node server.cjs --labels <label header> --modules <node_modules folder> (${name} missing)`);
  }
  return process.argv[index + 1];
}

const labels = readLabels(option('--labels'));
module.paths.unshift(option('--modules'));
const { WebSocketServer } = require('ws');

const platform = new Platform();
const faults = new Faults();
const rest = new Router();
const controls = new Router();
const channels = new Map(); // path -> { authorize, connected }
const resets = [];
const log = [];
const ports = {};

function bearerOf(headers) {
  const value = headers.authorization || '';
  return value.startsWith('Bearer ') ? value.slice('Bearer '.length) : null;
}

function contextOf(request, raw) {
  const url = new URL(request.url, 'http://127.0.0.1');
  const bearer = bearerOf(request.headers);
  return {
    method: request.method,
    path: url.pathname,
    query: url.searchParams,
    headers: request.headers,
    raw,
    bearer,
    ...platform.authority(bearer),
  };
}

const api = {
  labels,
  platform,
  // A package of the test's node_modules folder.
  load: (name) => require(name),
  fail,
  HttpError,
  deviceRecord,
  route: (method, pattern, handler) => rest.add(method, pattern, handler),
  control: (method, pattern, handler) => controls.add(method, pattern, handler),
  // A web socket path: `authorize(context)` throws to refuse the upgrade,
  // `connected(socket, context)` takes the open socket, and `autoPong()`,
  // when given, says whether the new socket answers pings.
  channel: (pattern, handlers) => channels.set(pattern, handlers),
  onReset: (reset) => resets.push(reset),
  requireUser(context) {
    if (!context.user) {
      fail(401, 'unauthorized', 'Sign in first.');
    }
    return context.user;
  },
  requireDevice(context) {
    if (!context.device) {
      fail(401, 'unauthorized', 'A device session is needed.');
    }
    return context.device;
  },
  reset() {
    platform.reset();
    faults.reset();
    log.length = 0;
    resets.forEach((reset) => reset());
  },
};

registerControls(api, { faults, log, ports });
const routes = path.join(__dirname, 'routes');
for (const file of fs.readdirSync(routes).filter((name) => name.endsWith('.cjs')).sort()) {
  require(path.join(routes, file))(api);
}

async function answer(router, request, response, context) {
  const { handler, params, refusal } = router.find(context.method, context.path);
  if (refusal) {
    sendJson(response, refusal, { code: refusal === 404 ? 'not_found' : 'method_not_allowed', message: context.path });
    return;
  }
  context.params = params;
  context.body = parseJson(context.raw);
  const result = await handler(context);
  if (result && typeof result.status === 'number' && 'body' in result) {
    sendJson(response, result.status, result.body);
  } else {
    sendJson(response, 200, result === undefined ? {} : result);
  }
}

const restServer = http.createServer(async (request, response) => {
  try {
    const raw = await readBody(request);
    const context = contextOf(request, raw);
    log.push({
      method: context.method,
      path: context.path,
      query: Object.fromEntries(context.query),
      headers: request.headers,
      body: raw.toString('utf8'),
    });
    const fault = faults.take(context.method, context.path);
    if (fault) {
      faults.apply(fault, request, response, ports.witness);
      return;
    }
    await answer(rest, request, response, context);
  } catch (error) {
    sendError(response, error);
  }
});

const sockets = new WebSocketServer({ noServer: true });
restServer.on('upgrade', (request, socket, head) => {
  const context = contextOf(request, Buffer.alloc(0));
  log.push({ method: 'GET', path: context.path, query: {}, headers: request.headers, body: '', upgrade: true });
  const handlers = channels.get(context.path);
  try {
    if (!handlers) {
      fail(404, 'not_found', context.path);
    }
    handlers.authorize(context);
  } catch (error) {
    const status = error instanceof HttpError ? error.status : 500;
    socket.end(`HTTP/1.1 ${status} ${http.STATUS_CODES[status]}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
    return;
  }
  sockets.options.autoPong = handlers.autoPong ? handlers.autoPong() : true;
  sockets.handleUpgrade(request, socket, head, (open) => handlers.connected(open, context));
});

const controlServer = http.createServer(async (request, response) => {
  try {
    const raw = await readBody(request);
    await answer(controls, request, response, { ...contextOf(request, raw), user: null, device: null });
  } catch (error) {
    sendError(response, error);
  }
});

const witness = { hits: 0 };
api.witness = witness;
const witnessServer = http.createServer((request, response) => {
  witness.hits += 1;
  request.resume();
  sendJson(response, 418, { code: 'witness', message: 'This port only counts what reaches it.' });
});

function listen(server) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server.address().port));
  });
}

function announce(line) {
  try {
    fs.writeSync(3, `${line}\n`);
  } catch {
    process.stdout.write(`${line}\n`);
  }
}

(async () => {
  ports.rest = await listen(restServer);
  ports.control = await listen(controlServer);
  ports.witness = await listen(witnessServer);
  announce(JSON.stringify(ports));
})().catch((error) => {
  process.stderr.write(`${error.stack}\n`);
  process.exit(1);
});

for (const signal of ['SIGTERM', 'SIGINT']) {
  process.on(signal, () => process.exit(0));
}
