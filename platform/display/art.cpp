// Reads each figure the first time it is asked for, and forgets a file's figures when told to.
#include "platform/display/art.h"

#include "platform/display/figure_reader.h"

namespace platform {

Art::Art(Assets assets) : assets_(std::move(assets)) {}

bool Art::has(std::string_view file) const {
    return assets_.contains("art/" + std::string(file));
}

std::shared_ptr<const Figure> Art::figure(std::string_view file, std::string_view id) {
    std::shared_ptr<const Figure>& figure = figures_[{std::string(file), std::string(id)}];
    if (!figure) {
        figure = readFigure(assets_, file, id);
        // A whole read has loaded all the fonts that its text needs.
        if (id.empty()) textPrepared_.emplace(file);
    }
    return figure;
}

void Art::prepareText(std::string_view file) {
    if (textPrepared_.contains(file)) return;
    // The fonts are all that is wanted of it.
    readTextOnly(assets_, file);
    textPrepared_.emplace(file);
}

void Art::forget(std::string_view file) {
    std::erase_if(figures_, [&](const auto& entry) { return entry.first.first == file; });
}

}  // namespace platform
