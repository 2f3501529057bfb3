/*
 * Builds the JavaScript that replays a preview's steps and the script that runs a user-approved
 * step in the page. The runner is a template whose placeholders are filled for each run with the
 * remaining steps, their starting index, the generation, the token and the allowed step. The two
 * scripts meet through a document event named after the token: the page script sends it, the
 * runner waits for it. Its detail is a small protocol, "o" for success and "x" followed by the
 * reason for failure, so both sides must change together.
 */
#include "HelvaneUI/canvas/PreviewStepScript.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>

namespace {

// The runner template spells this prefix out again in its listener; if the two differ, an allowed
// script step never reports its end and the run hangs there.
QString scriptEndEvent(const QString& token) {
    return QStringLiteral("helvane-preview-") + token;
}

// Quotes and escapes text as a JavaScript string literal. The text is wrapped in a list because a
// QJsonDocument holds an array or an object at its top; taking one character off each end then
// removes the brackets, so ["a"] becomes "a" with its quotes.
QString jsonText(const QString& text) {
    return QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

}  // namespace

// Step numbers are absolute: with `base` 2, the second step given here is number 3 and posts next
// 4. `goto` posts and returns, because the new page needs a fresh runner for the rest. An `eval`
// step other than `allowed` posts `ask` and returns too. Clicks and key presses post `next` before
// they act, since the action may leave the page and end this script; posted afterwards, the step
// could be lost and replayed. An exception, such as a selector still unmatched after 8 seconds,
// ends the run with `error`.
const QString& PreviewStepScript::runnerTemplate() {
    // A "text=" selector takes the first visible candidate whose text is equal, ignoring case,
    // else the one with the shortest text containing it: for "text=save", "Save all" beats "Save
    // as draft". Filling goes through the prototype's value setter, so frameworks that put their
    // own property on the field still notice the change. The listener for the script's end is
    // added before the first await, so an early end is not missed, and the empty catch keeps an
    // early failure from being reported as an unhandled rejection until the runner awaits it.
    static const QString text = QStringLiteral(R"JS((async function (steps, base, gen) {
  var token = '__TOKEN__';
  var allowed = __ALLOWED__;
  var post = function (body) {
    body.gen = gen;
    body.token = token;
    window.helvanePreviewPost(body);
  };
  var sleep = function (ms) {
    return new Promise(function (resolve) { setTimeout(resolve, ms); });
  };
  var visible = function (element) {
    var box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0;
  };
  var textOf = function (element) {
    var text = element.innerText || element.value || element.getAttribute('aria-label') || '';
    return String(text).trim().toLowerCase();
  };
  var candidates = 'button,a,[role=button],[role=tab],[role=menuitem],input[type=submit],input[type=button],' +
    'label,summary,li,td,span,div,p,h1,h2,h3';
  var find = function (selector) {
    if (selector.indexOf('text=') !== 0) {
      return document.querySelector(selector);
    }
    var wanted = selector.slice(5).trim().toLowerCase();
    var best = null;
    var elements = document.querySelectorAll(candidates);
    for (var i = 0; i < elements.length; i++) {
      var element = elements[i];
      if (!visible(element)) continue;
      var text = textOf(element);
      if (!text) continue;
      if (text === wanted) return element;
      if (text.indexOf(wanted) >= 0 && (best === null || text.length < best.length)) {
        best = { element: element, length: text.length };
      }
    }
    return best === null ? null : best.element;
  };
  var waitFind = async function (selector) {
    var until = Date.now() + 8000;
    for (;;) {
      var found = find(selector);
      if (found) return found;
      if (Date.now() >= until) throw new Error('nothing matches ' + selector);
      await sleep(150);
    }
  };
  var scriptEnded = allowed < 0 ? null : new Promise(function (ended, failed) {
    document.addEventListener('helvane-preview-' + token, function (event) {
      var outcome = String(event.detail || '');
      if (outcome.charAt(0) === 'x') failed(new Error(outcome.slice(1)));
      else ended();
    }, { once: true });
  });
  if (scriptEnded) scriptEnded.catch(function () {});
  try {
    for (var i = 0; i < steps.length; i++) {
      var step = steps[i];
      var n = base + i;
      if (step.goto !== undefined) {
        post({ goto: step.goto, next: n + 1 });
        return;
      }
      if (step.click !== undefined) {
        var target = await waitFind(step.click);
        target.scrollIntoView({ block: 'center', inline: 'center', behavior: 'instant' });
        await sleep(120);
        post({ next: n + 1 });
        target.click();
      } else if (step.fill !== undefined) {
        var field = await waitFind(step.fill);
        field.focus();
        var prototype = Object.getPrototypeOf(field);
        var property = prototype ? Object.getOwnPropertyDescriptor(prototype, 'value') : undefined;
        var value = step.value === undefined ? '' : step.value;
        if (property && property.set) property.set.call(field, value);
        else field.value = value;
        field.dispatchEvent(new Event('input', { bubbles: true }));
        field.dispatchEvent(new Event('change', { bubbles: true }));
        post({ next: n + 1 });
      } else if (step.press !== undefined) {
        var pressed = document.activeElement || document.body;
        post({ next: n + 1 });
        ['keydown', 'keypress', 'keyup'].forEach(function (type) {
          pressed.dispatchEvent(new KeyboardEvent(type, { key: step.press, bubbles: true, cancelable: true }));
        });
        if (step.press === 'Enter' && pressed.form) pressed.form.requestSubmit();
      } else if (step.wait !== undefined) {
        await sleep(step.wait);
        post({ next: n + 1 });
      } else if (step.waitFor !== undefined) {
        await waitFind(step.waitFor);
        post({ next: n + 1 });
      } else if (step.eval !== undefined) {
        if (n !== allowed) {
          post({ ask: n });
          return;
        }
        await scriptEnded;
        post({ next: n + 1 });
      }
      await sleep(300);
    }
    post({ done: true });
  } catch (error) {
    post({ error: error && error.message ? String(error.message) : String(error) });
  }
})(__STEPS__, __BASE__, __GEN__);
)JS");
    return text;
}

// `steps` and `token` go in as they are: the first must be a valid JavaScript expression, and the
// second, placed between single quotes, must hold no quote, backslash or line break.
QString PreviewStepScript::runner(const QString& steps, int base, int generation, const QString& token, int allowed) {
    static const QRegularExpression placeholder(QStringLiteral("__(STEPS|BASE|GEN|TOKEN|ALLOWED)__"));
    const QString& from = runnerTemplate();
    QString made;
    qsizetype at = 0;
    for (auto found = placeholder.globalMatch(from); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        // Copies the template text between the previous placeholder and this one. In a__BASE__b
        // with base 3, this adds "a", the branch adds "3", `at` becomes 9 and the tail after the
        // loop adds "b".
        made += QStringView(from).mid(at, match.capturedStart() - at);
        const QStringView name = match.capturedView(1);
        if (name == u"STEPS") {
            made += steps;
        } else if (name == u"BASE") {
            made += QString::number(base);
        } else if (name == u"GEN") {
            made += QString::number(generation);
        } else if (name == u"TOKEN") {
            made += token;
        } else {
            // The pattern leaves just ALLOWED for this branch; a placeholder added to the pattern
            // needs a branch of its own above.
            made += QString::number(allowed);
        }
        at = match.capturedEnd();
    }
    made += QStringView(from).mid(at);
    return made;
}

// The line break before the closing brace keeps a body that ends in a // comment from swallowing
// it. `arg` is applied to the ending alone, before the body is joined on, so a %1 in the user's
// text stays as written. The trailing 'started' is the value of the whole script; a syntax error
// in the body prevents that value, and also the end event, from ever being produced.
QString PreviewStepScript::pageScript(const QString& body, const QString& token) {
    const QString end = QStringLiteral("\n})().then(function () {\n"
                                       "  document.dispatchEvent(new CustomEvent(%1, { detail: 'o' }));\n"
                                       "}, function (error) {\n"
                                       "  document.dispatchEvent(new CustomEvent(%1, { detail: 'x' + (error && "
                                       "error.message ? String(error.message) : String(error)) }));\n"
                                       "});\n"
                                       "'started';\n")
                            .arg(jsonText(scriptEndEvent(token)));
    return QStringLiteral("(async function () {\n") + body + end;
}

// The runner strips the leading x and posts the rest as the step's error.
QString PreviewStepScript::pageScriptUnreadable(const QString& token) {
    return QStringLiteral("document.dispatchEvent(new CustomEvent(%1, { detail: 'xthe script could not be read' }));")
        .arg(jsonText(scriptEndEvent(token)));
}

// Cuts to the first 160 characters in the page, so a long text is not handed over whole.
QString PreviewStepScript::probeText() {
    return QStringLiteral("document.body.innerText.slice(0,160)");
}
