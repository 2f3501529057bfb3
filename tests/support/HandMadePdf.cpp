/*
 * Builds a whole PDF in memory by joining strings. handMadePdf() first gathers the object bodies
 * in a list whose order fixes their numbers, then writes them out while noting where each begins,
 * and ends with the table and trailer that point back to those places. pdfText() and pdfBox() make
 * pieces for a page's content stream, which can be joined in drawing order.
 */
#include "support/HandMadePdf.h"

#include <QFile>

namespace testsupport {

namespace {

QByteArray number(double value) {
    // Fixed notation, because PDF numbers allow no exponent: 0.5 gives "0.500".
    return QByteArray::number(value, 'f', 3);
}

QByteArray box(const QRectF& rect) {
    return "[" + number(rect.left()) + " " + number(rect.top()) + " " + number(rect.right()) + " " +
           number(rect.bottom()) + "]";
}

QByteArray escaped(const QString& text) {
    QByteArray out;
    for (const char c : text.toLatin1()) {
        // A bare parenthesis or backslash would be read as PDF string syntax; "a(b" becomes
        // "a\(b".
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

}  // namespace

QByteArray handMadePdf(const QList<HandMadePage>& pages) {
    // Objects: 1 catalog, 2 page tree, 3 and 4 the fonts, then for each page
    // its dictionary and its content stream.
    QList<QByteArray> objects;
    QByteArray kids;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        // Pages take the odd numbers from 5 and their streams the even ones from 6: the page at
        // index 2 is object 9 with content 10. The appends below must keep to this order.
        kids += QByteArray::number(5 + 2 * index) + " 0 R ";
    }
    objects.append("<< /Type /Catalog /Pages 2 0 R >>");
    objects.append("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) + " >>");
    objects.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const HandMadePage& page = pages[index];
        QByteArray dictionary = "<< /Type /Page /Parent 2 0 R /MediaBox " + box(page.mediaBox);
        if (page.cropBox) {
            dictionary += " /CropBox " + box(*page.cropBox);
        }
        if (page.rotate != 0) {
            dictionary += " /Rotate " + QByteArray::number(page.rotate);
        }
        dictionary += " /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                      QByteArray::number(6 + 2 * index) + " 0 R >>";
        objects.append(dictionary);
        objects.append("<< /Length " + QByteArray::number(page.content.size()) + " >>\nstream\n" + page.content +
                       "\nendstream");
    }
    QByteArray file = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype index = 0; index < objects.size(); ++index) {
        // Taken before the object is added, so it points at the object's number; the first is 9,
        // the length of the header line.
        offsets.append(file.size());
        file += QByteArray::number(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    const qsizetype table = file.size();
    // Entry 0 heads the list of free objects, hence the + 1: one page makes 6 objects and 7
    // entries.
    file += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) {
        // Each entry must be exactly 20 bytes, which is why a space precedes the line end.
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    file += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
            QByteArray::number(table) + "\n%%EOF\n";
    return file;
}

QByteArray pdfText(double x, double y, double size, const QString& text) {
    return "BT /F1 " + number(size) + " Tf " + number(x) + " " + number(y) + " Td (" + escaped(text) + ") Tj ET\n";
}

QByteArray pdfBox(const QRectF& rect, double grey) {
    // Unlike a page box, "re" takes width and height. The grey, 0 black to 1 white, stays set for
    // what follows in the stream, text included.
    return number(grey) + " g " + number(rect.x()) + " " + number(rect.y()) + " " + number(rect.width()) + " " +
           number(rect.height()) + " re f\n";
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace testsupport
