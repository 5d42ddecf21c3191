// A virtual device whose stage shows a drawing that is written out in the test.
#pragma once

#include <string>

#include "platform/display/art.h"
#include "tests/support/virtual_device.h"

namespace support {

inline std::shared_ptr<const platform::Figure> figureOf(const std::string& elements, const std::string& kit = {}) {
    const std::string drawing = "<svg>" + elements + "</svg>";
    const std::string other = "<svg>" + kit + "</svg>";
    return platform::Art({{"art/drawing.svg", drawing}, {"art/kit.svg", other}}).figure("drawing.svg");
}

class DrawnStage : public VirtualDevice {
public:
    using VirtualDevice::VirtualDevice;

    platform::Clip& show(const std::string& elements, const std::string& kit = {}) {
        return stage().root().add(figureOf(elements, kit));
    }
};

}  // namespace support
