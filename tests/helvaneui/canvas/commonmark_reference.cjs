// Reads CommonMark's inline examples (the commonmark-spec
// package) with the reference parser (the commonmark package) and prints,
// as JSON, each example's text with its looks, one entry per character
// stretch, and the examples left out with the reason.
// Usage: node commonmark_reference.cjs NODE_MODULES
'use strict';
const path = require('path');
const modules = process.argv[2];
const spec = require(path.join(modules, 'commonmark-spec'));
const commonmark = require(path.join(modules, 'commonmark'));

const sections = new Set([
    'Backslash escapes',
    'Entity and numeric character references',
    'Code spans',
    'Emphasis and strong emphasis',
    'Links',
]);
const autolink = /<[A-Za-z][A-Za-z0-9.+-]{1,31}:[^\s<>]*>|<[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9][^\s<>]*>/;
const definition = /^ {0,3}\[[^\]]+\]:/m;

function readable(href) {
    try {
        return decodeURI(href);
    } catch (e) {
        return href;
    }
}

function runsOf(paragraph) {
    const runs = [];
    const looks = [];
    let link = '';
    let reason = null;
    const walker = paragraph.walker();
    let event;
    const push = (text, extra) => {
        runs.push({text, styles: looks.concat(extra || []).sort(), link});
    };
    while ((event = walker.next())) {
        const node = event.node;
        if (node === paragraph)
            continue;
        switch (node.type) {
        case 'text':
            push(node.literal);
            break;
        case 'softbreak':
        case 'linebreak':
            push('\n');
            break;
        case 'code':
            push(node.literal, ['code']);
            break;
        case 'emph':
        case 'strong':
            if (event.entering)
                looks.push(node.type === 'emph' ? 'emphasis' : 'strong');
            else
                looks.splice(looks.lastIndexOf(node.type === 'emph' ? 'emphasis' : 'strong'), 1);
            break;
        case 'link':
            link = event.entering ? readable(node.destination) : '';
            break;
        case 'image':
            reason = reason || 'an image, which inline Markdown here does not read';
            break;
        case 'html_inline':
            reason = reason || 'raw HTML, which stays text here';
            break;
        default:
            reason = reason || 'a node of kind ' + node.type;
        }
    }
    return {runs, reason};
}

const compared = [];
const skipped = [];
for (const example of spec.tests) {
    if (!sections.has(example.section))
        continue;
    const markdown = example.markdown.replace(/→/g, '\t').replace(/\n$/, '');
    const skip = (reason) => skipped.push({number: example.number, reason});
    if (definition.test(markdown)) {
        skip('a link reference definition, which is block syntax');
        continue;
    }
    if (autolink.test(markdown)) {
        skip('an autolink, which inline Markdown here does not read');
        continue;
    }
    if (markdown.includes('~~')) {
        skip('"~~", which the reference parser does not read');
        continue;
    }
    const document = new commonmark.Parser().parse(markdown);
    const paragraph = document.firstChild;
    if (!paragraph || paragraph.type !== 'paragraph' || paragraph.next) {
        skip('block syntax: the reference reads more than one paragraph');
        continue;
    }
    const {runs, reason} = runsOf(paragraph);
    if (reason) {
        skip(reason);
        continue;
    }
    compared.push({number: example.number, section: example.section, markdown, runs});
}
process.stdout.write(JSON.stringify({compared, skipped}));
