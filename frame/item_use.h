// Using an item: pressing its slot, dragging it, the game's rules at the drop, and inner views.
#pragma once

#include <optional>
#include <string>

#include "frame/containermc.h"
#include "frame/rule.h"

namespace frame {

class ItemUse {
public:
    explicit ItemUse(GameMc& game) : game_(game) {}

    // Binds the slots, and removes the items that are used up.
    void begin();
    void release();

    bool dragging() const { return globalMc != nullptr; }
    // Ends a press without trying any rule, and sends the slot home.
    void upFun1();
    // "closeBtn": shows the opened item again, unless it is used up, and goes to the return scene.
    void closeInnerView();
    // "clstn": only goes to the return scene.
    void leaveInnerView();
    // Removes the items that the back arrow uses up.
    void backArrow();
    // A view that a hotspot leads to returns to the scene that the player stood in, and shows no item again.
    void forgetReturn();

private:
    void innerWindowFunc();
    void downFun(containermc& slot);
    void tapClickItem(const containermc& slot);
    void openInnerView(containermc& slot, const std::string& view);
    void upFun();
    bool tryRule(const Rule& rule, int item, const platform::Rect& drop);
    bool trySockets(const Sockets& sockets, platform::Clip& board, int item, const platform::Rect& drop,
                    const std::optional<std::string>& hitChild);
    void completeBoard(const Sockets& sockets, platform::Clip& board);
    bool checkvariables(int count, const std::string& family) const;
    const platform::Clip& hitClipOf(const platform::Clip& target, const std::optional<std::string>& own) const;
    void showHint(const std::string& name);

    GameMc& game_;
    containermc* globalMc = nullptr;  // the slot that is being dragged
    std::string lastFrame;            // the scene from which the inner view was opened
    int lastobj = 0;                  // the item whose inner view is open; its slot may move meanwhile
    int armedClick_ = 0;              // the click item whose slot is pressed
};

}  // namespace frame
