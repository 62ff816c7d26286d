// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ErrorTexts.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace app {

// Runs an event handler and gives the message of the error it raised, if any: a failure abandons the rest of
// the handler, and the front end reports the message instead of letting the exception unwind into its toolkit.
template <class Handler> std::optional<std::string> failureOf(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return texts::unknownError();
    }
}

} // namespace app
