// The typed password form: a frame of a larger clip, with one or two text fields, a submit button and the Enter key.
#pragma once

#include "frame/blocks.h"

namespace frame {

struct PasswordForm {
    // The answers, by name, of `password_txt` and, in a two-field form, of `password_txt1`.
    std::string qpass;
    std::string qpass1{};
    std::string choice{};  // the answer that names one of the choice buttons `N1` to `N4`, if the form has them
    Flags gates{};
    std::string reached{};  // the flag that showing the form writes
    std::string solved;
    Step whenSolved;  // in place of the form, once it has been solved
    int removes = 0;  // the item that leaves the bar on success
    Step success;
    Steps refusal{};  // after right texts with a wrong choice
};

// The steps of the form's frame.
Steps passwordForm(const PasswordForm& form);

}  // namespace frame
