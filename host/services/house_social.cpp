// The share finishes when the invitation is saved, and fails when it cannot be.
#include "host/services/house_social.h"

#include "platform/io/storage.h"

namespace host {
namespace {

// Shows one share dialog at a time and turns its two buttons into an outcome for the caller.
// Sharing means writing the invitation to a text file.
constexpr std::string_view invitationFile = "Invitation.txt";

}  // namespace

HouseSocial::HouseSocial(platform::Storage& storage, Pictures& pictures, Clip& dialogs)
    : storage_(storage), pictures_(pictures), dialogs_(dialogs) {}

void HouseSocial::showShareDialog(const Share& share, std::function<void(Outcome)> done) {
    // A call made while the dialog is open is ignored, and its `done` is not called.
    if (dialogs_.child("shareDialog")) return;
    Clip& dialog = pictures_.add(dialogs_, "share.svg", "shareDialog");
    dialog["title"].setText(share.title);
    dialog["description"].setText(share.description);
    dialog["link"].setText(share.link);

    auto close = [&dialog, done = std::move(done)](Outcome outcome) {
        // Removed first, so `done` finds no dialog left open.
        dialog.remove();
        done(outcome);
    };
    dialog["cancel"].on(On::Click, "cancel", [close] { close(Outcome::Cancelled); });
    dialog["share"].on(On::Click, "share",
                       [this, close, share] { close(saveInvitation(share) ? Outcome::Finished : Outcome::Failed); });
}

bool HouseSocial::saveInvitation(const Share& share) {
    std::string text;
    for (const std::string& line : {share.title, share.description, share.link, share.picture}) {
        // Empty fields leave no blank line.
        if (!line.empty()) text += line + '\n';
    }
    // The storage returns an error text, so empty means saved.
    return storage_.write(invitationFile, text).empty();
}

}  // namespace host
