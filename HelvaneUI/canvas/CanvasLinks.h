#pragma once

#include <QString>

// Links in AI-written text: web addresses open in the browser and mail
// addresses in the mail program; every other address (files, other
// programs' own schemes, scripts) stays inert.
namespace CanvasLinks {

enum class Kind {
    web,
    mail,
    inert
};

Kind kindOf(const QString& address);

// Opens a web or mail address; false for any other address and when the
// desktop could not open it.
bool open(const QString& address);

// What hovering the link says: nothing for a link that opens, and why not
// for one that does not.
QString toolTip(const QString& address);

}  // namespace CanvasLinks
