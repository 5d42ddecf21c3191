// Sets a text field's text as a picture: shaped, wrapped and shrunk to fit.
#pragma once

#include <memory>
#include <string>

#include "platform/display/figure.h"

namespace platform {

std::shared_ptr<const Picture> setType(const std::string& text, const TextStyle& style, const std::string& language,
                                       bool caret);

// How many of the text's characters no installed font can draw in that style.
int missingGlyphs(const std::string& text, const TextStyle& style, const std::string& language);

// Forgets what is known of the fonts used so far: megabytes, after texts in many languages.
void releaseFonts();

}  // namespace platform
