// Gives the clips of the launcher's drawings their behaviour.
#include "host/pictures.h"

#include <array>

namespace host {
namespace {

// In the order of `Settings::socialPages`.
constexpr std::array<std::string_view, 3> socialLinkClasses{"web06_43", "web07_45", "web08copy_44"};

// The popup hides itself as soon as its first frame runs, and the close control hides it again
// later. It is hidden, not removed, so it can be shown once more. Both names are views kept by the
// frame script, so they must outlive the popup; the callers pass literals.
void makeCloseOnlyPopup(Clip& popup, std::string_view closeControl, std::string_view handler) {
    popup.addFrameScript(1, [&popup, closeControl, handler] {
        popup.stop();
        popup.setVisible(false);
        popup[closeControl].on(On::Click, handler, [&popup] { popup.setVisible(false); });
    });
}

}  // namespace

// Both properties are set either way, so a call with false undoes an earlier dimming.
void setDimmed(Clip& control, bool dimmed) {
    control.setAlpha(dimmed ? 0.4 : 1);
    control.setMouseEnabled(!dimmed);
}

Pictures::Pictures(platform::System& system, const contract::Settings& settings)
    : system_(system), settings_(settings), art_(assets()), phrases_(assets().at("host.phrases")) {}

Clip& Pictures::addLayer(Clip& parent, std::string name) {
    Clip& layer = parent.add(std::move(name));
    layer.setDresser([this](Clip& clip) { dress(clip); });
    return layer;
}

Clip& Pictures::add(Clip& parent, std::string_view file, std::string_view id) {
    return parent.add(art_.figure(file, id));
}

void Pictures::dress(Clip& clip) {
    const std::string& kind = clip.className();
    if (kind == "button") clip.setButtonMode(true);
    // Keeps taps from reaching whatever lies beneath.
    if (kind == "shield") clip.on(On::Press, "shield", [] {});
    if (kind == "Symbol1copy17_42") makeCloseOnlyPopup(clip, "mcClose", "closeBTNFun");
    if (kind == "Symbol1copy_23") makeCloseOnlyPopup(clip, "btnClose", "closeFun");
    for (std::size_t link = 0; link < socialLinkClasses.size(); ++link) {
        if (kind == socialLinkClasses[link]) makeSocialLink(clip, settings_.socialPages[link]);
    }
    // Takes `languge` as it stands when the clip is dressed.
    if (clip.attribute("phrase")) contract::showPhrases(clip, phrases_, languge);
}

// `address` is captured by reference and refers to an element of `settings_.socialPages`, so the
// settings must outlive the link. An empty address leaves the link dimmed and deaf to the pointer,
// so a click opens no empty page.
void Pictures::makeSocialLink(Clip& link, const std::string& address) {
    link.setButtonMode(true);
    link.on(On::Click, "ulvoClick", [this, &address] { system_.openUrl(address); });
    setDimmed(link, address.empty());
}

}  // namespace host
