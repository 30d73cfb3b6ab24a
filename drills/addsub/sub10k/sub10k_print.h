#pragma once
// The print settings of the sub10k windows. add10k prints its sheets with the same
// settings, so both programs take them from here.

#include <string>

#include "sheets/print_handlers.h"

namespace drill::sub10k {

// The settings of the window "manhi1" … "manhi7". Throws std::out_of_range for another name.
PrintSettings printSettings(const std::string& window);

}  // namespace drill::sub10k
