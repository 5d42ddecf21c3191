// A walkthrough as a web page for the player.
#pragma once

#include <string>

#include "tools/walkthrough/walkthrough.h"

namespace walkthrough {

// One self-contained HTML file.
std::string pageOf(const Walkthrough& walkthrough);

}  // namespace walkthrough
