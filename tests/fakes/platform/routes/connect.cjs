'use strict';
// The connect interface's own answers: the projects a user sees, page by
// page; one project's task snapshot; messages posted to a conversation with
// their sealed envelopes; and relay envelopes submitted bare, listed and
// acknowledged. Every route needs a bearer token of a user (a device
// session stands for its user too); every mutation needs an
// Idempotency-Key, and a key used again gives the first answer again.
//
// Controls:
//   POST /connect/session   { "subject", "name" } -> { "access_token" } of that user
//   POST /connect/projects  { "projects": [...], "page_size"? } the project summaries listed
//   POST /connect/snapshots { "project_id", "seq", "tasks" } the snapshot of a project
//   GET  /connect/messages  -> { "messages": [...] } the bodies posted, in order
module.exports = function registerConnect(api) {
  const { platform, fail } = api;
  let projects = [];
  let pageSize = 50;
  let snapshots = new Map(); // project id -> snapshot
  let pending = new Map(); // envelope id -> envelope
  let messages = [];
  let answered = new Map(); // idempotency key -> answer
  api.onReset(() => {
    projects = [];
    pageSize = 50;
    snapshots = new Map();
    pending = new Map();
    messages = [];
    answered = new Map();
  });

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

  api.route('POST', '/v1/conversations/:conversationId/messages', (context) =>
    once(context, () => {
      const clientMessageId = text(context.body, 'client_message_id');
      if (!Array.isArray(context.body.envelopes) || !Array.isArray(context.body.project_scope_ids)) {
        fail(400, 'bad_request', '"envelopes" and "project_scope_ids" must be lists.');
      }
      messages.push({ conversation_id: context.params.conversationId, ...context.body });
      return {
        message_id: `message-${messages.length}`,
        client_message_id: clientMessageId,
        state: 'accepted',
        event_seq: messages.length,
      };
    }),
  );

  api.route('POST', '/v1/relay/envelopes', (context) =>
    once(context, () => {
      const envelopeId = text(context.body, 'envelope_id');
      text(context.body, 'recipient_device_id');
      text(context.body, 'ciphertext');
      pending.set(envelopeId, context.body);
      return { envelope_id: envelopeId, state: 'queued' };
    }),
  );

  api.route('GET', '/v1/relay/envelopes', (context) => {
    api.requireUser(context);
    return { envelopes: [...pending.values()] };
  });

  api.route('POST', '/v1/relay/envelopes/:envelopeId/ack', (context) =>
    once(context, () => {
      if (!pending.delete(context.params.envelopeId)) {
        fail(404, 'envelope_not_found', 'No such envelope is waiting.');
      }
      return { status: 204, body: undefined };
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
};
