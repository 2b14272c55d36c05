// Classes of the panel's 16-bit event codes and the set of selected events.
#pragma once

#include <cstdint>

// Class 0 to 9 of an event code.
int event_class(uint16_t code);
// Whether an event code belongs to the selected set (by its class, and within classes 6 and 8
// by the code itself).
bool event_is_selected(uint16_t code);
// Always 1.
int event_always();
