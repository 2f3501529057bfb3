/*
 * Looks headers up by scanning the list in order and ignoring case, so the first match wins.
 */
#include "HelvaneKit/connect/HTTPTransport.h"

std::optional<QByteArray> HTTPRequest::header(const QByteArray& name) const {
    for (const Header& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            return header.second;
        }
    }
    return std::nullopt;
}

void HTTPRequest::setHeader(QByteArray name, QByteArray value) {
    for (Header& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            // Replaced in place: the header keeps its position and the spelling it had.
            header.second = std::move(value);
            return;
        }
    }
    headers.append({std::move(name), std::move(value)});
}
