// Gives the house services their layer on the stage.
#include "host/services/house_services.h"

#include "platform/display/stage.h"

namespace host {

HouseServices::HouseServices(const platform::Platform& platform, const contract::Settings& settings)
    : pictures_(platform.system, settings),
      layer_(pictures_.addLayer(platform.stage.root(), "services")),
      dialogs_(layer_.add("dialogs")),
      ads_(pictures_, dialogs_, layer_.add("bannerLayer")),
      rating_(platform, settings, pictures_, dialogs_),
      social_(platform.storage, pictures_, dialogs_) {
    layer_.setLifted(true);
    // Lifting settles only what is seen. To take taps first, the layer has to pass the launcher's, which comes later.
    layer_.after({}, [this] { layer_.bringToFront(); });
}

HouseServices::~HouseServices() {
    layer_.remove();
}

}  // namespace host
