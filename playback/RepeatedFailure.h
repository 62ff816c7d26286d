// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playback {

// The clock retries a frame that failed at every tick. Reporting each retry would bring the same report back
// the moment the user closes it, with no gap in which to reach Stop or the close box. So a failure that repeats
// the one just reported is kept quiet until a frame shows or the user gives a command.
class RepeatedFailure {
public:
    // Whether this failure is the one just reported. If not, it becomes the one just reported.
    bool isRepeat(std::string_view message);
    // A frame has shown or the user has given a command: whatever fails next is news again.
    void forget() { reported_.reset(); }

private:
    std::optional<std::string> reported_;
};

} // namespace playback
