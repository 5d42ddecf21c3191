// The app: the launcher with the house services, on the desktop.
#include <iostream>

#include "host/host.h"
#include "host/services/house_services.h"
#include "platform/desktop/desktop.h"

int main() {
    try {
        platform::Desktop desktop({.name = "Mistrelwood", .icon = platform::Art(host::assets()).figure("icon.svg")});
        const contract::Settings settings = contract::buildSettings();
        host::HouseServices house(desktop.platform(), settings);
        host::Host launcher(desktop.platform(), settings, house.services());
        desktop.run();
    } catch (const platform::DesktopError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
