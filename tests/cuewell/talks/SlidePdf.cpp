/*
 * Draws test slides into a PDF, and reads the text lines of a PDF page back through the pdftotext
 * program. Both work in points from the page's top-left corner, so a place drawn can be compared
 * with a box found. Failure shows only in the result: false or an empty list.
 */
#include "SlidePdf.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

namespace slidepdf {

bool write(const QString& path, const QList<Page>& pages) {
    QPdfWriter writer(path);
    // At 72 dots an inch one painter unit is one point, so positions and sizes need no conversion.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(pages.value(0).size, QPageSize::Point));
    QPainter painter;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const Page& page = pages[index];
        if (index == 0) {
            if (!painter.begin(&writer)) {
                return false;
            }
        } else {
            // A new size holds from the next page on, so it must come before newPage().
            writer.setPageSize(QPageSize(page.size, QPageSize::Point));
            writer.newPage();
        }
        for (const QRectF& box : page.boxes) {
            painter.fillRect(box, QColor(90, 90, 90));
        }
        for (const Text& text : page.texts) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSizeF(text.size);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(text.at, text.text);
        }
    }
    // With no pages the painter never began, and end() gives false.
    return painter.end();
}

QList<ToolLine> pdftotextLines(const QString& path, int page) {
    QProcess tool;
    tool.start(QStringLiteral("/usr/bin/pdftotext"),
               {QStringLiteral("-cropbox"), QStringLiteral("-bbox-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    // Also false when the program cannot be started.
    if (!tool.waitForFinished(30'000)) {
        return {};
    }
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    // Matches the opening of a line or a whole word, in document order, so words follow the line
    // they belong to.
    static const QRegularExpression element(QStringLiteral(
        R"re(<line |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<ToolLine> lines;
    for (auto match = element.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0).startsWith(QStringLiteral("<line"))) {
            lines.append(ToolLine{});
            continue;
        }
        const QRectF box(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                         QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()));
        ToolLine& line = lines.last();
        QString word = found.captured(5);
        word.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        word.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        word.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        line.text = line.text.isEmpty() ? word : line.text + u' ' + word;
        // The first word sets the box and later ones widen it: x from 80 to 150 and from 156 to
        // 200 give 80 to 200.
        line.box = line.box.isNull() ? box : line.box.united(box);
    }
    return lines;
}

}  // namespace slidepdf
