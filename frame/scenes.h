// The scenes of a game: showing one, what entering it records, and the hotspots that lead from one to the next.
#pragma once

#include <optional>
#include <string>

#include "frame/drawings.h"
#include "frame/game.h"
#include "frame/view.h"

namespace frame {

class Scenes {
public:
    explicit Scenes(GameMc& game);

    // Gives the game clip a labelled frame for every scene and view.
    void addFrames();
    // Has the resume scene read while the present screen is idle.
    void prepare();
    // Binds navigation and goes to the resume scene.
    void begin();
    void release();

    // A scene change that a clip makes: a mouse block of its own stays on.
    void jump(std::string_view label, const platform::Clip& by);
    // The clip of that name, or path such as "CAnim.C1", that is live in the scene; a removed clip when there is none.
    platform::Clip& placed(std::string_view path) const;
    bool isLive(const platform::Clip& clip) const { return view_->isLive(clip); }
    bool inInnerView() const;
    // Shows the scene or view in sight again as the flags now have it, as if the player had just come in: for a turn
    // of play that takes back what its clips already show. The scene's exit and entry hooks run as on any entry.
    void showAgain();
    // Has the inner view that an item opens read before the player taps the item.
    void readSoon(int item);

private:
    // The inner views that the items in the bar open.
    std::vector<std::string> openableViews() const;
    // The scenes that the arrows and doors in sight lead to.
    std::vector<std::string> scenesAhead() const;
    void show(const std::string& label, bool backArrow);
    void dressClip(platform::Clip& clip);
    void enterScene(const Scene& scene);
    void enterView(const std::string& label);
    const NavigationRow* rowFor(std::string_view name) const;
    // Where the row leads as the flags now stand; empty for a row that only runs its step.
    const std::string& destinationOf(const NavigationRow& row) const;
    bool isHotspot(std::string_view name) const;
    void zoomFun(const std::string& name);
    void navigate(const std::string& label, std::string_view sound);

    GameMc& game_;
    Drawings drawings_;
    std::optional<View> view_;
    std::string backFrame;  // where the back arrow leads
};

}  // namespace frame
