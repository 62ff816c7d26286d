#pragma once

#include <exception>
#include <utility>

#include <QString>

namespace gui {

// The executable's file name cut at its first full stop, the rest after the first character in lower case:
// "/x/DEMO.V2.EXE" gives "Demo".
QString applicationTitle(const QString& executablePath);

// Appends a full stop when the message's last character has a code above that of the full stop.
QString withFullStop(const QString& message);

// Shows an error to the user: a modal critical message box owned by the active window.
void reportError(const QString& message);

// Runs an event handler so that no exception unwinds into Qt: a failure abandons the rest of the
// handler and is reported.
template <class Handler> void guarded(Handler&& handler)
{
    QString message;
    try {
        std::forward<Handler>(handler)();
        return;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    reportError(message);
}

} // namespace gui
