'use strict';
// Routes of one port: a method and a path pattern ("/v1/projects/:id") to a
// handler. A handler gets the request's context and returns the JSON body
// of a 200 reply, or { status, body } for another status; it throws an
// HttpError for a refusal.
const { HttpError } = require('./platform.cjs');

function compile(pattern) {
  const names = [];
  const source = pattern
    .split('/')
    .map((piece) => {
      if (piece.startsWith(':')) {
        names.push(piece.slice(1));
        return '([^/]+)';
      }
      return piece.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    })
    .join('/');
  return { expression: new RegExp(`^${source}$`), names };
}

class Router {
  constructor() {
    this.routes = [];
  }

  add(method, pattern, handler) {
    this.routes.push({ method, ...compile(pattern), handler });
  }

  // The handler and path parameters for a request, or the status that
  // refuses it (404 for an unknown path, 405 for another method).
  find(method, path) {
    let pathKnown = false;
    for (const route of this.routes) {
      const match = route.expression.exec(path);
      if (!match) {
        continue;
      }
      pathKnown = true;
      if (route.method !== method) {
        continue;
      }
      const params = {};
      route.names.forEach((name, index) => {
        params[name] = decodeURIComponent(match[index + 1]);
      });
      return { handler: route.handler, params };
    }
    return { refusal: pathKnown ? 405 : 404 };
  }
}

function readBody(request) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => resolve(Buffer.concat(chunks)));
    request.on('error', reject);
  });
}

function sendJson(response, status, body, headers = {}) {
  const text = body === undefined ? '' : JSON.stringify(body);
  response.writeHead(status, {
    ...(text ? { 'Content-Type': 'application/json' } : {}),
    'Content-Length': Buffer.byteLength(text),
    ...headers,
  });
  response.end(text);
}

function sendError(response, error) {
  if (error instanceof HttpError) {
    sendJson(response, error.status, { code: error.code, message: error.message });
    return;
  }
  sendJson(response, 500, { code: 'fake_failed', message: String(error && error.stack ? error.stack : error) });
}

// The JSON of a request body: undefined when there is none; a refusal when
// it is not JSON.
function parseJson(raw) {
  if (raw.length === 0) {
    return undefined;
  }
  try {
    return JSON.parse(raw.toString('utf8'));
  } catch {
    throw new HttpError(400, 'bad_json', 'The body is not JSON.');
  }
}

module.exports = { Router, readBody, sendJson, sendError, parseJson };
