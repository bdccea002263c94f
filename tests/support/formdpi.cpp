// Linked into every test and benchmark program: the fonts come out at the
// dpi the forms were drawn for, as in the program. QTEST_MAIN creates the
// application object first thing in main, and the platform reads the font
// dpi when it starts, so the setting is made while the program loads, before
// main runs.

#include "fonts.h"

namespace {

const bool formFontDpi = (assumeFormFontDpi(), true);

} // namespace
