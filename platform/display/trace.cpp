// Finds the area that changed between two lists of traces.
#include "platform/display/trace.h"

#include <algorithm>

namespace platform {

// Goes through the new list and pairs each trace with the next old one of equal look, uniting the
// bounds of all that find no partner.
Rect difference(const std::vector<Trace>& before, const std::vector<Trace>& after) {
    Rect changed;
    auto matched = before.begin();
    for (const Trace& trace : after) {
        const auto same = std::ranges::find(matched, before.end(), trace.look, &Trace::look);
        if (same == before.end()) {
            changed = changed.united(trace.bounds);
            continue;
        }
        // Old traces skipped on the way to a match are gone: from A B C to A C, only B's bounds
        // are added.
        for (; matched != same; ++matched) changed = changed.united(matched->bounds);
        ++matched;
    }
    for (; matched != before.end(); ++matched) changed = changed.united(matched->bounds);
    return changed;
}

}  // namespace platform
