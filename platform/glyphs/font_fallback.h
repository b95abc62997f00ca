// The system's stand-in face for the outline text, as GDI substitutes one for
// a font it does not have: a bold sans-serif TrueType file. Empty when the
// system has none to offer.
#pragma once

#include <string>

std::string FallbackFontFile();
