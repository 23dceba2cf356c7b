#pragma once

// What the memory area says about a session file that could not be read whole.

#include <string>
#include <vector>

#include "model/SessionFile.h"

namespace velqora {

// A file set aside as `asideName`, with the reason it could not be read.
std::string sessionSetAsideText(const std::string& asideName, SessionDamage damage);
// A file that could not be read and not be moved aside either: this session is not kept.
std::string sessionNotSetAsideText(SessionDamage damage);
// The members read without part of what they held, which is back at its default.
std::string sessionFaultsText(const std::vector<SessionFault>& faults);

}  // namespace velqora
