'use strict';
// Faults a test scripts on the control port, each taken by the next request
// that matches it (its method and path, when the fault names them):
//   { "reply": { "status": 404, "json": {...} } }    a JSON reply
//   { "reply": { "status": 500, "text": "oops" } }   a reply that is not JSON
//   { "reply": { "status": 200 } }                   an empty reply
//   { "redirect": 307 }         to the same path on the witness port
//   { "stall": true }           the request is never answered
//   { "drop": true }            the connection is closed without a reply
const { sendJson } = require('./router.cjs');

class Faults {
  constructor() {
    this.pending = [];
    this.stalled = new Set();
  }

  reset() {
    this.pending = [];
    for (const socket of this.stalled) {
      socket.destroy();
    }
    this.stalled.clear();
  }

  add(fault) {
    this.pending.push(fault);
  }

  // Takes the first fault for the request, or null.
  take(method, path) {
    const index = this.pending.findIndex(
      (fault) => (!fault.method || fault.method === method) && (!fault.path || fault.path === path),
    );
    return index < 0 ? null : this.pending.splice(index, 1)[0];
  }

  // Answers the request as the fault says.
  apply(fault, request, response, witnessPort) {
    if (fault.stall) {
      this.stalled.add(request.socket);
      request.socket.on('close', () => this.stalled.delete(request.socket));
      return;
    }
    if (fault.drop) {
      request.socket.destroy();
      return;
    }
    if (fault.redirect) {
      response.writeHead(fault.redirect, {
        Location: `http://127.0.0.1:${witnessPort}${request.url}`,
        'Content-Length': 0,
      });
      response.end();
      return;
    }
    const reply = fault.reply || {};
    const status = reply.status || 200;
    if (reply.json !== undefined) {
      sendJson(response, status, reply.json);
      return;
    }
    const text = reply.text || '';
    response.writeHead(status, {
      ...(text ? { 'Content-Type': 'text/plain' } : {}),
      'Content-Length': Buffer.byteLength(text),
    });
    response.end(text);
  }
}

module.exports = { Faults };
