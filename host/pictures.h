// The launcher's drawings and phrases, the player's language, and the behaviour of the drawings' clip classes.
#pragma once

#include <string>
#include <string_view>

#include "contract/language.h"
#include "contract/settings.h"
#include "platform/display/art.h"
#include "platform/display/clip.h"
#include "platform/platform.h"

namespace host {

using platform::Clip;
using platform::On;

// The files of host/art/, host.phrases, and each game's tile as "art/tile<slot>.svg".
platform::Assets assets();

// Dims a control that has nothing to do, and makes it ignore the pointer.
void setDimmed(Clip& control, bool dimmed);

class Pictures {
public:
    Pictures(platform::System& system, const contract::Settings& settings);

    // A new layer on top of `parent`. Whatever is drawn in it gets the behaviour of its class and its phrases.
    Clip& addLayer(Clip& parent, std::string name);
    // Adds the element `id` of a drawing, which is read when it is first needed.
    Clip& add(Clip& parent, std::string_view file, std::string_view id = {});

    platform::Art& art() { return art_; }
    const contract::Phrases& phrases() const { return phrases_; }

    std::string languge = "english";

private:
    void dress(Clip& clip);
    void makeSocialLink(Clip& link, const std::string& address);

    platform::System& system_;
    const contract::Settings& settings_;
    platform::Art art_;
    contract::Phrases phrases_;
};

}  // namespace host
