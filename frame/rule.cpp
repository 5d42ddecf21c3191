// Lists which items fit which sockets, and makes the rule that fills a board.
#include "frame/rule.h"

namespace frame {

std::vector<std::vector<int>> anyOf(const std::vector<int>& items, int count) {
    return {static_cast<std::size_t>(count), items};
}

std::vector<std::vector<int>> eachItsOwn(const std::vector<int>& items) {
    std::vector<std::vector<int>> fitting;
    fitting.reserve(items.size());
    for (const int item : items) fitting.push_back({item});
    return fitting;
}

Rule boardRule(std::string scene, ClipState board, Sockets sockets) {
    Rule rule{.scene = std::move(scene), .items = {}, .flag = {}, .target = std::move(board)};
    for (const std::vector<int>& items : sockets.fitting) rule.items = joined({rule.items, items});
    rule.sockets = std::move(sockets);
    return rule;
}

}  // namespace frame
