// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/HandlerFailure.h"

#include <string>
#include <utility>

#include <QString>

namespace qt {

// The caption of every error report: the title rule applied to this program's file.
QString applicationTitle();

// Shows an error to the user: a modal critical message box owned by the active window, the message ending in
// a full stop by the rule every front end follows.
void reportError(const std::string& message);

// Runs an event handler so that no exception unwinds into Qt: a failure abandons the rest of the
// handler and is reported.
template <class Handler> void guarded(Handler&& handler)
{
    if (const auto message = app::failureOf(std::forward<Handler>(handler)))
        reportError(*message);
}

} // namespace qt
