// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/RepeatedFailure.h"

namespace playback {

bool RepeatedFailure::isRepeat(std::string_view message)
{
    // The message names the file and the reason, so an equal message is the same failure.
    if (reported_ == message)
        return true;
    reported_ = message;
    return false;
}

} // namespace playback
