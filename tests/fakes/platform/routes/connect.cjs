'use strict';
// The connect interface's own answers: the projects a user sees, page by
// page; one project's task snapshot; messages posted to a conversation with
// their sealed envelopes; and relay envelopes submitted, listed and
// acknowledged. Every route needs a bearer token of a user (a device
// session stands for its user too); every mutation needs an
// Idempotency-Key, and a key used again gives the first answer again.
//
// The relay (api.relay) holds what waits for whom: what a device posts (a
// conversation message's envelopes, envelopes submitted as a list) waits
// for the recipient device, is listed to that device and pushed to its open
// channels, or is handed to a fake runner of that id (routes/runner.cjs);
// what a user submits bare waits for the connect interface's own listing.
// An acknowledgement by REST or by the channel ends the wait.
//
// Controls:
//   POST /connect/session   { "subject", "name" } -> { "access_token" } of that user
//   POST /connect/projects  { "projects": [...], "page_size"? } the project summaries listed
//   POST /connect/snapshots { "project_id", "seq", "tasks" } the snapshot of a project
//   GET  /connect/messages  -> { "messages": [...] } the bodies posted, in order
//   POST /relay/pending     { "device_id", "envelope" } an envelope waiting for that device, as given
//   GET  /relay/acks        -> { "acks": [{ "envelope_id", "via" }] } acknowledgements, "rest" or "channel"
module.exports = function registerConnect(api) {
  const { platform, fail } = api;
  let projects = [];
  let pageSize = 50;
  let snapshots = new Map(); // project id -> snapshot
  let pending = new Map(); // envelope id -> { envelope, deliverTo } (null: the connect interface's listing)
  let acks = [];
  let messages = [];
  let answered = new Map(); // idempotency key -> answer
  api.onReset(() => {
    projects = [];
    pageSize = 50;
    snapshots = new Map();
    pending = new Map();
    acks = [];
    messages = [];
    answered = new Map();
  });

  api.relay = {
    // Hands the envelope to the fake runner of that id, or keeps it for the
    // device and pushes it to the device's open channels.
    async deliver(envelope, deliverTo) {
      const runner = deliverTo === null ? null : api.runners?.get(deliverTo);
      if (runner) {
        await runner.take(envelope);
        return;
      }
      pending.set(envelope.envelope_id, { envelope, deliverTo });
      if (deliverTo !== null) {
        api.pushEnvelope?.(deliverTo, envelope);
      }
    },
    waitingFor(deviceId) {
      return [...pending.values()].filter((entry) => entry.deliverTo === deviceId).map((entry) => entry.envelope);
    },
    acknowledge(envelopeId, via) {
      if (!pending.delete(envelopeId)) {
        return false;
      }
      acks.push({ envelope_id: envelopeId, via });
      return true;
    },
  };

  function envelopeList(body) {
    if (!body || !Array.isArray(body.envelopes)) {
      fail(400, 'bad_request', '"envelopes" must be a list.');
    }
    for (const envelope of body.envelopes) {
      text(envelope, 'envelope_id');
      text(envelope, 'recipient_device_id');
      text(envelope, 'ciphertext');
    }
    return body.envelopes;
  }

  function text(body, key) {
    const value = body && body[key];
    if (typeof value !== 'string' || value === '') {
      fail(400, 'bad_request', `"${key}" must be text.`);
    }
    return value;
  }

  // The answer of a mutation: made once per idempotency key.
  function once(context, make) {
    api.requireUser(context);
    const key = context.headers['idempotency-key'];
    if (!key) {
      fail(400, 'idempotency_key_required', 'A mutation needs an Idempotency-Key.');
    }
    if (!answered.has(key)) {
      answered.set(key, make());
    }
    return answered.get(key);
  }

  api.route('GET', '/v1/projects', (context) => {
    api.requireUser(context);
    const cursor = context.query.get('cursor');
    const start = cursor === null ? 0 : Number.parseInt(cursor.replace(/^page-/, ''), 10);
    if (cursor !== null && !(/^page-\d+$/.test(cursor) && start <= projects.length)) {
      fail(400, 'bad_cursor', 'This cursor was not given out.');
    }
    const page = { projects: projects.slice(start, start + pageSize) };
    if (start + pageSize < projects.length) {
      page.next_cursor = `page-${start + pageSize}`;
    }
    return page;
  });

  api.route('GET', '/v1/projects/:projectId/snapshot', (context) => {
    api.requireUser(context);
    const snapshot = snapshots.get(context.params.projectId);
    if (!snapshot) {
      fail(404, 'project_not_found', 'No such project.');
    }
    return snapshot;
  });

  // The connect interface names the caller's id "client_message_id"; the
  // account session sends "client_request_id" and its own "message_id", and
  // its envelopes go on to their recipients.
  api.route('POST', '/v1/conversations/:conversationId/messages', (context) =>
    once(context, async () => {
      const fromDevice = context.device !== null;
      const clientMessageId = text(context.body, fromDevice ? 'client_request_id' : 'client_message_id');
      if (!Array.isArray(context.body.project_scope_ids)) {
        fail(400, 'bad_request', '"project_scope_ids" must be a list.');
      }
      const envelopes = envelopeList(context.body);
      messages.push({ conversation_id: context.params.conversationId, ...context.body });
      if (fromDevice) {
        for (const envelope of envelopes) {
          await api.relay.deliver(envelope, envelope.recipient_device_id);
        }
      }
      return {
        message_id: fromDevice ? text(context.body, 'message_id') : `message-${messages.length}`,
        client_message_id: clientMessageId,
        state: 'accepted',
        event_seq: messages.length,
      };
    }),
  );

  // A device submits a list for the recipients; a user one bare envelope.
  api.route('POST', '/v1/relay/envelopes', (context) =>
    once(context, async () => {
      if (context.device) {
        const envelopes = envelopeList(context.body);
        for (const envelope of envelopes) {
          await api.relay.deliver(envelope, envelope.recipient_device_id);
        }
        return { envelope_ids: envelopes.map((envelope) => envelope.envelope_id), state: 'queued' };
      }
      const envelopeId = text(context.body, 'envelope_id');
      text(context.body, 'recipient_device_id');
      text(context.body, 'ciphertext');
      await api.relay.deliver(context.body, null);
      return { envelope_id: envelopeId, state: 'queued' };
    }),
  );

  api.route('GET', '/v1/relay/envelopes', (context) => {
    api.requireUser(context);
    return { envelopes: api.relay.waitingFor(context.device ? context.device.id : null) };
  });

  // A device is answered "{}", as the account session reads any JSON; the
  // connect interface an empty 204.
  api.route('POST', '/v1/relay/envelopes/:envelopeId/ack', (context) =>
    once(context, () => {
      if (!api.relay.acknowledge(context.params.envelopeId, 'rest')) {
        fail(404, 'envelope_not_found', 'No such envelope is waiting.');
      }
      return context.device ? {} : { status: 204, body: undefined };
    }),
  );

  api.control('POST', '/connect/session', ({ body }) => {
    const user = platform.userForSubject(text(body, 'subject'), text(body, 'name'));
    return { access_token: platform.issueUserToken(user) };
  });

  api.control('POST', '/connect/projects', ({ body }) => {
    if (!Array.isArray(body.projects)) {
      fail(400, 'bad_request', '"projects" must be a list.');
    }
    projects = body.projects;
    pageSize = Number.isInteger(body.page_size) ? body.page_size : 50;
    return {};
  });

  api.control('POST', '/connect/snapshots', ({ body }) => {
    snapshots.set(text(body, 'project_id'), body);
    return {};
  });

  api.control('GET', '/connect/messages', () => ({ messages }));

  api.control('POST', '/relay/pending', async ({ body }) => {
    if (!body || typeof body.envelope !== 'object' || body.envelope === null) {
      fail(400, 'bad_request', '"envelope" must be an object.');
    }
    await api.relay.deliver(body.envelope, text(body, 'device_id'));
    return {};
  });

  api.control('GET', '/relay/acks', () => ({ acks }));
};
