'use strict';
// The domain labels every signed or sealed byte string begins with, read
// from the product's own label header, so that client and fake can never
// disagree on a label that was typed twice.
const fs = require('node:fs');

const definition = /inline\s+constexpr\s+char\s+(\w+)\[\]\s*=\s*"((?:[^"\\]|\\.)*)"\s*;/g;
const escapes = { n: '\n', t: '\t', '\\': '\\', '"': '"' };

function unescape(text) {
  return text.replace(/\\(.)/g, (whole, letter) => {
    if (!(letter in escapes)) {
      throw new Error(`unsupported escape ${whole} in the label header`);
    }
    return escapes[letter];
  });
}

function readLabels(headerPath) {
  const source = fs.readFileSync(headerPath, 'utf8');
  const labels = {};
  for (const match of source.matchAll(definition)) {
    labels[match[1]] = Buffer.from(unescape(match[2]), 'ascii');
  }
  if (Object.keys(labels).length === 0) {
    throw new Error(`no labels in ${headerPath}`);
  }
  return labels;
}

module.exports = { readLabels };
