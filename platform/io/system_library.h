// A library of the system that is loaded when it is needed. Linking to libcurl and SDL_mixer would have dozens more
// libraries loaded before the first picture.
#pragma once

namespace platform {

// The library then stays loaded, because threads of its own may outlive their last user.
class SystemLibrary {
public:
    explicit SystemLibrary(const char* file);

    // Whether the library is there, with every function that was imported.
    bool complete() const { return complete_; }

    template <typename Function>
    Function* import(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name);

    void* handle_;
    bool complete_ = true;
};

}  // namespace platform

// Declares a member that stands for the function of the same name.
// NOLINTNEXTLINE(bugprone-macro-parentheses): it is a declaration.
#define IMPORT_FUNCTION(library, name) decltype(::name)* name = (library).import <decltype(::name)>(#name)
