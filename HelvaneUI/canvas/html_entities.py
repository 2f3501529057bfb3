#!/usr/bin/env python3
"""Writes the table of HTML5 named character references (the names that end
in a semicolon, as inline Markdown reads them) as a sorted C++ array."""
import html.entities
import sys


def cpp_string(text):
    return '"' + ''.join('\\x%02x' % b for b in text.encode('utf-8')) + '"'


def main(out_path):
    names = sorted((n for n in html.entities.html5 if n.endswith(';')), key=lambda n: n[:-1].encode('utf-8'))
    with open(out_path, 'w', encoding='utf-8') as out:
        out.write('// Made at build time from Python\'s table of HTML5 character references.\n')
        out.write('#include "HtmlEntities.h"\n\n')
        out.write('const HtmlEntity kHtmlEntities[] = {\n')
        for name in names:
            out.write('    {%s, %s},\n' % (cpp_string(name[:-1]), cpp_string(html.entities.html5[name])))
        out.write('};\n')
        out.write('const std::size_t kHtmlEntityCount = %d;\n' % len(names))


if __name__ == '__main__':
    main(sys.argv[1])
