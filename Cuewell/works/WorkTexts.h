#pragma once

#include <QString>

// Every sentence and label the works show, in one place.
class WorkTexts {
public:
    WorkTexts() = delete;

    // The store and the row.
    static QString untitled();
    static QString addFirst();
    static QString addTip();
    static QString editTip();
    // Under the row, once a pick took a written brief off the card: that it
    // is kept, and the click that brings it back (the lit chip's, for the
    // brief of calls without a work).
    static QString briefKeptPlain(const QString& litWork);
    static QString briefKeptWith(const QString& work);

    // The folder look.
    static QString thisComputer();
    static QString emptyFolder();
    static QString nothingFound();
    static QString connectFirst();
    static QString nothingFits();
    static QString lookHint();
    static QString documentCount(int count);
    static QString addChosen(int count);
    // A document of the AI's choice that the work already holds.
    static QString alreadyHeld();

    // The editor.
    static QString windowTitle();
    static QString namePrompt();
    static QString notesPrompt();
    static QString filesTitle();
    static QString filesKinds();
    static QString addFiles();
    static QString fromFolder();
    static QString askPrompt();
    static QString panelPrompt();
    static QString find();
    static QString cancel();
    static QString opening();
    static QString dropHint();
    static QString letGo();
    static QString gone();
    static QString unreadable();
    // A file named as a PDF that holds no bytes, or bytes of something else.
    static QString emptyFile();
    static QString notPdf();
    // A listed archive while it is being unpacked.
    static QString beingOpened();
    static QString remove();
    // What the cross on a document's row reads out: it takes the document
    // out of the work.
    static QString removeFile(const QString& name);
    static QString sure();
    static QString done();
    // What Done does, beside it: for a work with nothing in it yet, for the
    // current work outside a call and in one, for the work picked for the
    // next call, during a call, and otherwise.
    static QString keptOnlyFilled();
    static QString usedByCalls();
    static QString usedByThisCall();
    // The running call's work while another waits for the next call.
    static QString usedByThisCallNextBy(const QString& next);
    static QString usedByNextCall();
    static QString doneForNextCall();
    static QString doneForCalls();
    // Added to doneForCalls while a brief is written: where that brief goes.
    static QString briefStaysWith(const QString& work);
    static QString briefStaysPlain();
    // "Offers.zip: 12 documents, 3 others aren't documents"
    static QString unpacked(const QString& archive, int documents, int others);
};
