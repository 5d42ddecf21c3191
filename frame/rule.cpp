// Lists which items fit which sockets, and makes the rule that fills a board.
#include "frame/rule.h"

namespace frame {

std::vector<std::vector<int>> anyOf(const std::vector<int>& items, int count) {
    // A number does not convert implicitly to a vector, so the braces mean count and value: items
    // 7 and 8 with count 3 give three sockets that each take 7 or 8. The count must not be
    // negative, as the cast would make it huge.
    return {static_cast<std::size_t>(count), items};
}

std::vector<std::vector<int>> eachItsOwn(const std::vector<int>& items) {
    std::vector<std::vector<int>> fitting;
    fitting.reserve(items.size());
    for (const int item : items) fitting.push_back({item});
    return fitting;
}

std::string Sockets::nameOf(std::size_t number) const {
    // Socket numbers start at 1, so number 1 reads names[0]; a list that is too short throws.
    return names.empty() ? "i" + std::to_string(number) : names.at(number - 1);
}

std::string Sockets::flagOf(std::size_t number) const {
    return flags.empty() ? family + std::to_string(number) : flags.at(number - 1);
}

Flags Sockets::allFlags() const {
    Flags all;
    for (std::size_t number = 1; number <= fitting.size(); ++number) all.push_back(flagOf(number));
    return all;
}

Rule boardRule(std::string scene, ClipState board, Sockets sockets) {
    Rule rule{.scene = std::move(scene), .items = {}, .flag = {}, .target = std::move(board)};
    // The items are gathered before the sockets are moved into the rule, since the loop still
    // reads them.
    for (const std::vector<int>& items : sockets.fitting) rule.items = joined({rule.items, items});
    rule.sockets = std::move(sockets);
    return rule;
}

}  // namespace frame
