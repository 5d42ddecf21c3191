// Finds, fetches and checks module files.
#include "host/modules/module_loader.h"

#include <algorithm>
#include <cctype>

#include "host/addresses.h"
#include "platform/data/digest.h"
#include "platform/display/stage.h"
#include "platform/io/http.h"

namespace host {
namespace {

constexpr std::size_t largestModule = std::size_t{64} << 20;

std::string fileName(int slot) {
    return std::to_string(slot) + ".so";
}

bool sameDigest(std::string_view computed, std::string_view setting) {
    return std::ranges::equal(computed, setting, [](char a, unsigned char b) { return a == std::tolower(b); });
}

ModuleLoader::Result moduleIn(std::unique_ptr<platform::SharedLibrary> library, int slot) {
    if (!library) return LoadError::Damaged;
    const auto* entry = static_cast<const contract::ModuleEntry*>(library->symbol(contract::moduleSymbol));
    // The version comes first: another version may lay out the rest differently.
    if (!entry || entry->version != contract::moduleVersion || entry->slot != slot) return LoadError::Damaged;
    return Module{std::move(library), entry};
}

}  // namespace

ModuleLoader::ModuleLoader(const platform::Platform& platform, const contract::Settings& settings)
    : platform_(platform), settings_(settings) {}

bool ModuleLoader::offers(int slot) const {
    if (isRemote(slot)) return !settings_.moduleServer.empty() && !settings_.moduleDigests.at(slot).empty();
    return isFile(fileOf(slot));
}

void ModuleLoader::load(int slot, Progressed progressed, const Done& done) {
    if (!offers(slot)) return platform_.stage.defer([done] { done(LoadError::NotInThisBuild); });
    if (!isRemote(slot)) return platform_.stage.defer([this, slot, done] { done(readShipped(slot)); });

    auto fetched = [this, slot, done](std::optional<std::string> bytes) {
        done(bytes ? readFetched(slot, *bytes) : LoadError::NotFetched);
    };
    const std::string strUrl = onServer(settings_.moduleServer, "/android/Mistrelwood/New/" + fileName(slot));
    platform_.http.get(
        {.url = strUrl, .maxBytes = largestModule, .done = std::move(fetched), .progress = std::move(progressed)});
}

std::filesystem::path ModuleLoader::fileOf(int slot) const {
    return platform_.system.appFolder() / "modules" / fileName(slot);
}

ModuleLoader::Result ModuleLoader::readShipped(int slot) const {
    return moduleIn(platform::SharedLibrary::fromFile(fileOf(slot)), slot);
}

ModuleLoader::Result ModuleLoader::readFetched(int slot, std::string_view bytes) const {
    if (!sameDigest(platform::sha256(bytes), settings_.moduleDigests.at(slot))) return LoadError::NotVerified;
    return moduleIn(platform::SharedLibrary::fromBytes(bytes), slot);
}

}  // namespace host
