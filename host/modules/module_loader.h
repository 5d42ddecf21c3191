// Loads a slot's game module: from the app's folder, or from the module server once its digest is checked.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "contract/module.h"
#include "contract/settings.h"
#include "platform/io/shared_library.h"

namespace host {

constexpr bool isRemote(int slot) {
    return slot >= 16;
}

struct Module {
    std::unique_ptr<platform::SharedLibrary> library;
    // Lies inside the library.
    const contract::ModuleEntry* entry = nullptr;
};

// The values are the frames of the error note.
enum class LoadError { NotInThisBuild = 1, Damaged, NotFetched, NotVerified };

class ModuleLoader {
public:
    using Result = std::variant<Module, LoadError>;
    using Done = std::function<void(Result)>;
    using Progressed = std::function<void(std::size_t loaded, std::size_t total)>;

    ModuleLoader(const platform::Platform& platform, const contract::Settings& settings);

    // Whether this build has anything to load for the slot.
    bool offers(int slot) const;
    // The callbacks run as events of their own, never from within this call.
    void load(int slot, Progressed progressed, const Done& done);

private:
    std::filesystem::path fileOf(int slot) const;
    Result readShipped(int slot) const;
    Result readFetched(int slot, std::string_view bytes) const;

    platform::Platform platform_;
    const contract::Settings& settings_;
};

}  // namespace host
