// A share dialog without a social network: sharing saves an invitation that the player can pass on.
#pragma once

#include "host/pictures.h"
#include "host/services/services.h"

namespace host {

class HouseSocial : public SocialService {
public:
    HouseSocial(platform::Storage& storage, Pictures& pictures, Clip& dialogs);

    bool isSupported() override { return true; }
    void create() override {}
    bool isNetworkSupported() override { return true; }
    // There are no accounts: the player is always logged in, and no login event is ever raised.
    void initialise(const std::string&, const std::string&) override {}
    void listen(std::function<void(Event)>) override {}
    bool isLoggedIn() override { return true; }
    void logIn(const std::vector<std::string>&) override {}
    void showShareDialog(const Share& share, std::function<void(Outcome)> done) override;

private:
    bool saveInvitation(const Share& share);

    platform::Storage& storage_;
    Pictures& pictures_;
    Clip& dialogs_;
};

}  // namespace host
