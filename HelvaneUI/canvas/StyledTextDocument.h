#pragma once

#include "HelvaneUI/canvas/InlineMarkdown.h"
#include "HelvaneUI/canvas/StyledRunsFormat.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextDocument>

// The content of a StyledText item: reads its AI-written text as inline
// Markdown once per text, writes the runs into the item's document with
// their formats, and, under a line limit, cuts the text so that it ends
// in "…" within that many lines at the item's width.
class StyledTextDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int lineLimit READ lineLimit WRITE setLineLimit NOTIFY lineLimitChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QString codeFamily READ codeFamily WRITE setCodeFamily NOTIFY codeFamilyChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    // Only web addresses (http, https) are links; any other is drawn as
    // plain text and never opens.
    Q_PROPERTY(bool webLinksOnly READ webLinksOnly WRITE setWebLinksOnly NOTIFY webLinksOnlyChanged)
    // Points of extra space between one line and the next; 0 for none.
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY truncatedChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY textChanged)

public:
    explicit StyledTextDocument(QObject* parent = nullptr);

    QQuickTextDocument* document() const { return document_; }
    void setDocument(QQuickTextDocument* document);
    QString text() const { return text_; }
    void setText(const QString& text);
    int lineLimit() const { return lineLimit_; }
    void setLineLimit(int lineLimit);
    qreal width() const { return width_; }
    void setWidth(qreal width);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QString codeFamily() const { return look_.codeFamily; }
    void setCodeFamily(const QString& family);
    QColor linkColor() const { return look_.linkColor; }
    void setLinkColor(const QColor& color);
    bool webLinksOnly() const { return webLinksOnly_; }
    void setWebLinksOnly(bool webLinksOnly);
    qreal lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(qreal lineSpacing);
    bool truncated() const { return truncated_; }
    // The whole text without its markers, as copying it all gives.
    QString plainText() const { return ::plainText(runs_); }

    // A clicked link: web and mail addresses open (only web ones when
    // webLinksOnly), any other stays inert.
    Q_INVOKABLE bool openLink(const QString& address) const;
    Q_INVOKABLE QString linkToolTip(const QString& address) const;

    // Where the text is cut to fit the line limit (its characters kept),
    // or -1 when it fits whole; measured at the width in the font.
    static qsizetype cutToFit(const MarkdownRuns& runs, const StyledRunsLook& look, const QFont& font, qreal width,
                              int lineLimit);

signals:
    void documentChanged();
    void textChanged();
    void lineLimitChanged();
    void widthChanged();
    void fontChanged();
    void codeFamilyChanged();
    void linkColorChanged();
    void webLinksOnlyChanged();
    void truncatedChanged();
    void lineSpacingChanged();

private:
    void refill();

    QPointer<QQuickTextDocument> document_;
    QString text_;
    MarkdownRuns runs_;
    int lineLimit_ = 0;
    qreal width_ = 0;
    QFont font_;
    StyledRunsLook look_;
    bool webLinksOnly_ = false;
    bool truncated_ = false;
    qreal lineSpacing_ = 0;
};
