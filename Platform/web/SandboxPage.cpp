/*
 * Builds, as plain strings, the HTML and JavaScript a sandboxed page runs on. document() wraps a
 * fragment in a page that carries the policy, while documentCreationSource() joins the scripts
 * that have to exist before the page's own. In the page, a call on window.helvane goes to the
 * handlers of handlersSource(), which forward it to the host's channel object. The answer to a
 * store call returns as a script from replySource(), which settles the waiting promise by its id.
 * Apart from the cached library text, no state is kept between calls.
 */
#include "Platform/web/SandboxPage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace platform {

// default-src closes the kinds of load not named after it. form-action does not fall back to
// default-src, so it has to be listed itself. The text ends up in a double-quoted attribute in
// document(), so it may hold single quotes only.
QString SandboxPage::contentSecurityPolicy() {
    return QStringLiteral(
        "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src data: blob:; "
        "font-src data:; media-src data: blob:; connect-src 'none'; form-action 'none'; frame-src 'none'");
}

QString SandboxPage::document(QStringView fragment) {
    QString page;
    page += QStringLiteral(
                "<!doctype html><html><head><meta charset=\"utf-8\"><meta http-equiv=\"Content-Security-Policy\" "
                "content=\"") +
            contentSecurityPolicy() + QStringLiteral("\">\n");
    page += QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    page += QStringLiteral(
        "<style>:root{color-scheme:dark}html,body{margin:0;background:transparent;color:#ECECEE;font:13px "
        "-apple-system,system-ui,sans-serif}\n");
    page += QStringLiteral(
        "body{padding:12px}button{font:inherit;color:#111;background:#ECECEE;border:0;border-radius:999px;padding:"
        "6px 12px;cursor:pointer}\n");
    page += QStringLiteral(
        "input,select,textarea{font:inherit;color:#ECECEE;background:rgba(255,255,255,.07);border:1px solid "
        "rgba(255,255,255,.12);border-radius:8px;padding:5px 8px}\n");
    page += QStringLiteral(
        "input[type=range]{accent-color:#6EA8FE;padding:0;border:0;background:none}a{color:#6EA8FE}</style></"
        "head><body>\n");
    // Goes in as markup, unescaped, and after the head, so the policy is already in force when the
    // first element of the fragment is parsed.
    page += fragment;
    page += QStringLiteral("\n</body></html>");
    return page;
}

// Store calls are numbered from 1, and each leaves a callback in __w under its number. __reply
// removes the callback before calling it, so a second answer with the same id does nothing. Values
// travel as JSON text: set('a',{n:1}) posts '{"n":1}', and get('a') parses that back. Stored text
// that is not JSON is handed over as it is, and set resolves on its answer whatever the value.
// send cuts its text to 2000 characters.
QString SandboxPage::bridgeSource() {
    return QStringLiteral(
        "window.helvane={send:function(t){window.webkit.messageHandlers.helvane.postMessage(String(t).slice(0,"
        "2000))},__n:0,__w:{},__reply:function(i,v){var f=this.__w[i];delete this.__w[i];if(f)f(v)},store:{get:"
        "function(k){return new Promise(function(r){var i=++window.helvane.__n;window.helvane.__w[i]=function(v){"
        "try{r(v==null?null:JSON.parse(v))}catch(e){r(v)}};window.webkit.messageHandlers.helvaneStore."
        "postMessage({op:'get',key:String(k),id:i})})},set:function(k,v){return new Promise(function(r){var "
        "i=++window.helvane.__n;window.helvane.__w[i]=function(){r()};window.webkit.messageHandlers.helvaneStore."
        "postMessage({op:'set',key:String(k),value:JSON.stringify(v),id:i})})}}};");
}

QString SandboxPage::sizeSource() {
    // The root's scroll height is never less than the view it is drawn in,
    // so a page measured by it could grow but never shrink to its content.
    // The root's laid-out box and the body's own scroll height (which holds
    // what overflows it) keep to the content; the box keeps its fraction,
    // and its next whole number holds the page without a scroll bar, also
    // where Chromium rounds a scroll height down.
    return QStringLiteral(
        "(function(){var e=document.documentElement;var s=function(){var b=document.body;"
        "var h=e.getBoundingClientRect().height;if(b){h=Math.max(h,b.getBoundingClientRect().top+window.scrollY+"
        "b.scrollHeight)}window.webkit.messageHandlers.helvaneSize.postMessage(Math.ceil(h))};"
        "var o=new ResizeObserver(s);o.observe(e);if(document.body){o.observe(document.body)}s();})();");
}

// handlersSource() splices this in right after "channel.objects.", so it must stay a plain
// JavaScript identifier and equal the name the host registers.
QString SandboxPage::bridgeObjectName() {
    return QStringLiteral("helvaneBridge");
}

// connect may run at once, at DOMContentLoaded and at load; `tried` lets only the first run that
// finds the transport open a channel. The queue is emptied in the same callback that sets
// `bridge`, so a later call cannot overtake a queued one.
QString SandboxPage::handlersSource() {
    // The channel's transport may come a moment after the document is
    // made; the handlers keep the page's calls in order until it is there.
    return QStringLiteral(
               "(function(){var waiting=[],bridge=null,tried=false;"
               "var deliver=function(name,body){if(name==='helvane'){bridge.send(body)}else if(name==="
               "'helvaneSize'){bridge.size(body)}else{bridge.store(body)}};"
               "var post=function(name,body){if(bridge){deliver(name,body)}else{waiting.push([name,body])}};"
               "var handlers={};['helvane','helvaneSize','helvaneStore'].forEach(function(n){handlers[n]="
               "{postMessage:function(b){post(n,b)}}});"
               "window.webkit={messageHandlers:handlers};"
               "var connect=function(){if(tried||!(window.qt&&window.qt.webChannelTransport)){return}tried=true;"
               "new QWebChannel(window.qt.webChannelTransport,function(channel){bridge=channel.objects.") +
           bridgeObjectName() +
           QStringLiteral(";var queued=waiting;waiting=[];queued.forEach(function(m){deliver(m[0],m[1])})})};"
                          "connect();if(!tried){document.addEventListener('DOMContentLoaded',connect);"
                          "window.addEventListener('load',connect)}})();");
}

// Deleting alone would let a script define the names again, so each is then fixed as an undefined,
// unchangeable property. Each step has its own try, so a failure on one name does not keep the
// others from being handled.
QString SandboxPage::noPeerConnectionsSource() {
    return QStringLiteral(
        "(function(){['RTCPeerConnection','webkitRTCPeerConnection','RTCSessionDescription','RTCIceCandidate']."
        "forEach(function(n){try{delete window[n]}catch(e){}try{Object.defineProperty(window,n,{value:undefined,"
        "writable:false,configurable:false})}catch(e){}})})();");
}

QString SandboxPage::channelLibrary() {
    // Read once per process. A failed read is cached too, as an empty string, and is not tried
    // again.
    static const QString library = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return library;
}

// The order matters: the handlers may use QWebChannel as soon as they run, so the channel library
// precedes them. The newlines keep a part that ends in a line comment from swallowing the next
// one.
QString SandboxPage::documentCreationSource(const std::optional<QString>& library) {
    QString source = channelLibrary();
    source += QLatin1Char('\n') + handlersSource();
    source += QLatin1Char('\n') + noPeerConnectionsSource();
    source += QLatin1Char('\n') + bridgeSource();
    if (library) {
        source += QLatin1Char('\n') + *library;
    }
    return source;
}

QString SandboxPage::replySource(qint64 id, const std::optional<QString>& stored) {
    QString answer = QStringLiteral("null");
    if (stored) {
        // A JSON document's top level here is an array or an object, so the text is wrapped in an
        // array to be escaped and the two brackets are cut off again. The text {"n":1} becomes
        // ["{\"n\":1}"] and then "{\"n\":1}". An empty stored text gives "", which the page can
        // tell from null.
        const QByteArray array = QJsonDocument(QJsonArray{*stored}).toJson(QJsonDocument::Compact);
        answer = QString::fromUtf8(array.mid(1, array.size() - 2));
    }
    return QStringLiteral("window.helvane.__reply(") + QString::number(id) + QStringLiteral(", ") + answer +
           QLatin1Char(')');
}

// An element r without text yields an empty string and does not fall back to the body; so does a
// document that has no body yet.
QString SandboxPage::probeSource() {
    return QStringLiteral("(function(){var r=document.getElementById('r');if(r){return r.textContent}"
                          "return document.body?document.body.textContent.slice(0,200):''})()");
}

}  // namespace platform
