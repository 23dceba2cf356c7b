#pragma once

namespace velqora::kit {

// Qt leaves a pop-up menu out of the application's children as assistive technology sees
// them (AT-SPI walks down from there), so a screen reader found no way to an open menu. From
// the call on, the application lists its open pop-ups beside its windows. Call before anything
// asks for the application's accessible interface.
void exposePopupsToAssistiveTechnology();

}  // namespace velqora::kit
