#pragma once

// The pitch meter the tests hear sound with: the program's own estimate (which the built-in
// sound calibrates its soundfont with), itself checked against synthetic tones of known pitch.
#include "sound/PitchEstimate.h"
