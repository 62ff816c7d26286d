// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/HandlerFailure.h"

#include <string>
#include <utility>

namespace win32 {

// The caption of every error report: the title rule applied to this program's file.
std::wstring applicationTitle();

// Shows an error to the user: a modal message box with the error icon and OK, owned by the active window, the
// message ending in a full stop by the rule every front end follows.
void reportError(const std::string& message);

// Whether a report is open now: its modal loop goes on dispatching the program's messages.
bool reportOpen();

// Runs an event handler so that no exception unwinds into Windows: a failure abandons the rest of the handler
// and is reported.
template <class Handler> void guarded(Handler&& handler)
{
    if (const auto message = app::failureOf(std::forward<Handler>(handler)))
        reportError(*message);
}

} // namespace win32
