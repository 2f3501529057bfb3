/*
 * Turns a running reader's state into values QML can draw, delegating colours, bar heights,
 * opacity and clock format to linelooks. No drawn value is stored: the getters compute from the
 * reader when asked, and a single changed signal tells QML to ask again. Setting a reader moves
 * the subscriptions over to it.
 */
#include "Cuewell/talks/views/AloudLook.h"

#include "Cuewell/talks/Aloud.h"
#include "Cuewell/talks/views/LineLooks.h"

AloudLook::AloudLook(QObject* parent) : QObject(parent) {}

QObject* AloudLook::reader() const {
    return reader_;
}

void AloudLook::setReader(QObject* reader) {
    Aloud* given = qobject_cast<Aloud*>(reader);
    if (reader_ == given) {
        return;
    }
    // The old reader's connections go first, or it would keep refreshing this look after being
    // replaced.
    for (const QMetaObject::Connection& watch : watches_) {
        disconnect(watch);
    }
    watches_.clear();
    reader_ = given;
    if (reader_) {
        for (const auto signal : {&Aloud::tokensChanged, &Aloud::saidChanged, &Aloud::voiceChanged,
                                  &Aloud::levelChanged, &Aloud::secondsChanged}) {
            watches_.append(connect(reader_, signal, this, &AloudLook::changed));
        }
        // Qt clears a QPointer before destroyed is emitted, so getters run from here already see
        // no reader.
        watches_.append(connect(reader_, &QObject::destroyed, this, &AloudLook::changed));
    }
    emit readerChanged();
    emit changed();
}

QString AloudLook::wordsOf(const QStringList& tokens, int said, int voice) {
    const QList<QColor> colours = linelooks::wordColours(int(tokens.size()), said, voice);
    QStringList coloured;
    // Indexing colours by word relies on wordColours returning at least one colour per token.
    for (qsizetype word = 0; word < tokens.size(); ++word) {
        coloured.append(QStringLiteral("<font color=\"%1\">%2</font>")
                            .arg(colours[word].name(QColor::HexRgb), tokens[word].toHtmlEscaped()));
    }
    return coloured.join(u' ');
}

QString AloudLook::words() const {
    return reader_ ? wordsOf(reader_->tokens(), reader_->said(), reader_->voice()) : QString();
}

double AloudLook::level() const {
    return reader_ ? reader_->level() : 0.0;
}

QVariantList AloudLook::bars() const {
    QVariantList heights;
    for (const double height : linelooks::barHeights(level())) {
        heights.append(height);
    }
    return heights;
}

double AloudLook::barOpacity() const {
    return linelooks::barOpacity(level());
}

QString AloudLook::time() const {
    return linelooks::clock(reader_ ? reader_->seconds() : 0);
}
