'use strict';
// The account's projects as the account session uses them: making a
// project, inviting people and accepting an invite, the user's
// notifications, a project's tasks and granting a runner device the
// execution of a project's tasks. Every route needs a device session of a
// member of the project it names. Project lists and snapshots are answered
// by the connect module or scripted by the test.
//
// Controls:
//   POST /projects/:projectId/tasks  { "tasks": [...] } the tasks listed, as given
//   POST /account-devices            { "user_id", "platform", "name", "state" } -> { "device_id" }
//   GET  /grants                     -> { "grants": [...] } the grants made, in order
const { randomBytes, randomId } = require('../lib/proofs.cjs');

const inviteLife = 7 * 24 * 60 * 60 * 1000;

module.exports = function registerProjects(api) {
  const { platform, fail } = api;
  let projects = new Map(); // id -> { id, alias, kind, roles: Map user id -> role, tasks, invites }
  let invitesByToken = new Map(); // token -> { invite, projectId }
  let notifications = new Map(); // user id -> [notification]
  let grants = [];
  api.onReset(() => {
    projects = new Map();
    invitesByToken = new Map();
    notifications = new Map();
    grants = [];
  });

  function text(body, key) {
    const value = body && body[key];
    if (typeof value !== 'string') {
      fail(400, 'bad_request', `"${key}" must be text.`);
    }
    return value;
  }

  function projectRecord(project, userId) {
    return { id: project.id, alias: project.alias, kind: project.kind, role: project.roles.get(userId) };
  }

  // The project of the path, for a device of one of its members.
  function memberProject(context) {
    const device = api.requireDevice(context);
    const project = projects.get(context.params.projectId);
    if (!project || !project.roles.has(device.userId)) {
      fail(404, 'project_not_found', 'No such project.');
    }
    return { project, device };
  }

  function notify(userId, notification) {
    if (!notifications.has(userId)) {
      notifications.set(userId, []);
    }
    notifications.get(userId).push({ id: randomId('notification'), ...notification });
  }

  api.route('POST', '/v1/projects', (context) => {
    const device = api.requireDevice(context);
    const project = {
      id: randomId('project'),
      alias: text(context.body, 'alias'),
      kind: 'team',
      roles: new Map([[device.userId, 'owner']]),
      tasks: [],
      invites: [],
    };
    projects.set(project.id, project);
    return projectRecord(project, device.userId);
  });

  api.route('POST', '/v1/projects/:projectId/invites', (context) => {
    const { project } = memberProject(context);
    const now = Date.now();
    const invite = {
      id: randomId('invite'),
      role: text(context.body, 'role'),
      created_at: new Date(now).toISOString(),
      expires_at: new Date(now + inviteLife).toISOString().replace(/\.\d+Z$/, 'Z'),
      accepted_at: null,
      accepted_by: null,
      state: 'pending',
    };
    const token = randomBytes(24).toString('base64url');
    project.invites.push(invite);
    invitesByToken.set(token, { invite, projectId: project.id });
    return { invite_id: invite.id, token, expires_at: invite.expires_at, role: invite.role };
  });

  api.route('GET', '/v1/projects/:projectId/invites', (context) => ({ invites: memberProject(context).project.invites }));

  api.route('POST', '/v1/invites/accept', (context) => {
    const device = api.requireDevice(context);
    const found = invitesByToken.get(text(context.body, 'token'));
    if (!found || found.invite.state !== 'pending' || Date.parse(found.invite.expires_at) <= Date.now()) {
      fail(404, 'invite_not_found', 'This invite is not open.');
    }
    const project = projects.get(found.projectId);
    const user = platform.users.get(device.userId);
    project.roles.set(user.id, found.invite.role);
    found.invite.state = 'accepted';
    found.invite.accepted_at = new Date().toISOString();
    found.invite.accepted_by = user.id;
    for (const [memberId, role] of project.roles) {
      if (role === 'owner') {
        notify(memberId, { kind: 'invite_accepted', project_id: project.id, project_alias: project.alias, from: user.name });
      }
    }
    return projectRecord(project, user.id);
  });

  api.route('GET', '/v1/me/notifications', (context) => {
    const device = api.requireDevice(context);
    return { notifications: notifications.get(device.userId) ?? [] };
  });

  api.route('GET', '/v1/projects/:projectId/tasks', (context) => ({ tasks: memberProject(context).project.tasks }));

  api.route('POST', '/v1/projects/:projectId/grants', (context) => {
    const { project, device } = memberProject(context);
    const runner = platform.devices.get(text(context.body, 'resource_id'));
    if (!runner || runner.userId !== device.userId || !runner.platform.startsWith('runner-')) {
      fail(404, 'runner_not_found', 'No runner device of this account has this id.');
    }
    if (text(context.body, 'scope') !== 'task_execution') {
      fail(400, 'bad_scope', 'A runner is granted "task_execution".');
    }
    const grant = { grant_id: randomId('grant'), project_id: project.id, resource_id: runner.id, scope: 'task_execution' };
    grants.push(grant);
    return grant;
  });

  api.control('POST', '/projects/:projectId/tasks', ({ params, body }) => {
    const project = projects.get(params.projectId);
    if (!project || !Array.isArray(body.tasks)) {
      fail(400, 'bad_request', 'A known project and a list of tasks.');
    }
    project.tasks = body.tasks;
    return {};
  });

  api.control('POST', '/account-devices', ({ body }) => {
    const user = platform.users.get(text(body, 'user_id'));
    if (!user) {
      fail(404, 'user_not_found', 'No such user.');
    }
    const device = platform.addDevice(
      user,
      {
        platform: text(body, 'platform'),
        name: text(body, 'name'),
        signing_public_key: randomBytes(32).toString('base64'),
        hpke_public_key: randomBytes(32).toString('base64'),
      },
      text(body, 'state'),
    );
    return { device_id: device.id };
  });

  api.control('GET', '/grants', () => ({ grants }));
};
