// The dark rooms: a light that follows the pointer, casts its rays against the furniture and stops where they meet
// it, so that the lit picture of the room shows only inside the star of their ends.
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "games/game05/darkroom.h"

#include "frame/game_mc.h"
#include "frame/module_root.h"
#include "games/game05/tables.h"
#include "platform/platform.h"

namespace game05 {
namespace {

using frame::Behaviour;
using frame::Step;
using frame::Thing;
using platform::Clip;
using platform::Key;
using platform::On;
using platform::Point;
using platform::Polygon;

double to_radians(double degrees) {
    return degrees * 0.0174532925;
}

double to_degrees(double radians) {
    return radians * 57.2957795;
}

// The round pool of the light's reach, as if nothing stood in its way.
Polygon pool(Point centre, int radius) {
    Polygon circle;
    for (int k = 0; k < 24; ++k) {
        const double theta = to_radians(15.0 * k);
        circle.push_back({centre.x + radius * std::cos(theta), centre.y + radius * std::sin(theta)});
    }
    return circle;
}

struct Room {
    int torch_step;                     // steps per ray
    std::string firstVisitFlag;         // set on the room's first showing
    std::vector<std::string> hotspots;  // the close-ups that can be opened from here
    // Hotspots on things that are not there yet: each shows once its flag is set.
    std::vector<std::pair<std::string, std::string>> shownOnceSet{};
};

// One visit of a dark room. It lives as long as the room's clip: its timers and handlers die with it.
class DarkRoomLight : public std::enable_shared_from_this<DarkRoomLight> {
public:
    DarkRoomLight(frame::GameMc& game, Clip& room, const Room& settings)
        : game_(game), room_(room), torch_step(settings.torch_step) {}

    void enter(const Room& settings);

private:
    void survival();
    void out_fun();
    void removesurvival();
    void on_enter_frame();
    void on_key_down(const platform::Event& event);
    void on_key_up(const platform::Event& event);
    // Whether the point lies inside one of the obstacle map's shapes.
    bool blocked(Point point) const { return environment->hitTestPoint(point); }

    frame::GameMc& game_;
    Clip& room_;
    Clip* environment = nullptr;
    Clip* player = nullptr;
    // The room's pieces that stop the rays, drawn again over the lit room: the light falls on their near side.
    std::vector<Clip*> furniture;
    platform::TimerId timer = 0;
    bool lightShown = false;

    int torch_power = 0;
    int torch_step;
    int torch_angle = 360;
    int torch_angle_step = 20;
    int radius = 200;
    int player_speed = 2;
    double flicker = 0;
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    // What the last drawn polygon was made from: with the same, the same polygon would be drawn again.
    struct Inputs {
        Point pointer;
        int torch_power;
        int nudgeX;
        int nudgeY;
        bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> drawnFrom_;
};

void DarkRoomLight::enter(const Room& settings) {
    room_.stop();
    if (!game_.data().flag(settings.firstVisitFlag)) {
        room_.after(platform::Millis(100), [this] { survival(); });
        game_.write(settings.firstVisitFlag);
    }
    platform::Art& art = game_.root().art;
    environment = &room_.add(art.figure("darkness.svg", "environment_mc"));
    environment->setVisible(false);
    environment->setMouseEnabled(false);
    room_["ground"].setMask(Polygon{});
    for (const char* name : {"litFurniture1", "litFurniture2"}) {
        if (Clip* piece = room_.find(name)) furniture.push_back(piece);
    }
    for (Clip* piece : furniture) piece->setMask(Polygon{});

    // The floor's handlers keep the light for as long as the room is shown.
    room_["floor"].on(On::Over, "over_fun", [self = shared_from_this()] { self->survival(); });
    room_["floor"].on(On::Out, "out_fun", [self = shared_from_this()] { self->out_fun(); });
    for (const std::string& hotspot : settings.hotspots) {
        room_[hotspot].on(On::Over, "over_fun", [this] { survival(); });
    }
    for (const auto& [hotspot, flag] : settings.shownOnceSet) room_[hotspot].setVisible(game_.data().flag(flag));
    survival();
}

void DarkRoomLight::survival() {
    torch_power = 150;
    room_["ground"].setPosition({0, 0});
    if (!player) {
        player = &room_.add(game_.root().art.figure("darkness.svg", "player_mc"));
        player->setMouseEnabled(false);
        player->setPosition(room_.pointer());
    }
    lightShown = true;
    drawnFrom_.reset();
    if (!timer) timer = room_.every(platform::Millis(10), [this] { on_enter_frame(); });
    room_.on(On::KeyDown, "on_key_down", [this](const platform::Event& event) { on_key_down(event); });
    room_.on(On::KeyUp, "on_key_up", [this](const platform::Event& event) { on_key_up(event); });
    on_enter_frame();
}

void DarkRoomLight::out_fun() {
    torch_power = 0;
    removesurvival();
}

void DarkRoomLight::removesurvival() {
    room_["ground"].setMask(Polygon{});
    for (Clip* piece : furniture) piece->setMask(Polygon{});
    if (timer) room_.cancel(std::exchange(timer, 0));
    if (player) std::exchange(player, nullptr)->remove();
    lightShown = false;
    drawnFrom_.reset();
}

void DarkRoomLight::on_enter_frame() {
    if (game_.pausevar || !lightShown) return;
    const Point pointer = room_.pointer();
    const int nudgeX = (right ? player_speed : 0) - (left ? player_speed : 0);
    const int nudgeY = (down ? player_speed : 0) - (up ? player_speed : 0);
    const Inputs inputs{pointer, torch_power, nudgeX, nudgeY};
    // Unless the light can flicker, a still pointer gives the same picture as before.
    if (flicker <= 0 && drawnFrom_ == inputs) return;

    Point centre{pointer.x + nudgeX, pointer.y + nudgeY};
    // Out of reach of what stands 200 px away along each axis.
    while (blocked({centre.x, centre.y + radius})) centre.y -= 1;
    while (blocked({centre.x, centre.y - radius})) centre.y += 1;
    while (blocked({centre.x - radius, centre.y})) centre.x += 1;
    while (blocked({centre.x + radius, centre.y})) centre.x -= 1;

    const double heading = -std::atan2(centre.x - pointer.x, centre.y - pointer.y);
    player->setPosition(centre);
    player->setRotation(to_degrees(heading));

    const bool lit = game_.root().platform.system.random() * 100 > flicker;
    const Torch torch{torch_power, torch_step, torch_angle, torch_angle_step};
    room_["ground"].setMask(lit ? castLight(centre, heading, torch, [this](Point point) { return blocked(point); })
                                : Polygon{});
    for (Clip* piece : furniture) piece->setMask(lit ? pool(centre, torch_power) : Polygon{});
    drawnFrom_ = inputs;
}

void DarkRoomLight::on_key_down(const platform::Event& event) {
    switch (static_cast<int>(event.key)) {
        case static_cast<int>(Key::Left):
            left = true;
            break;
        case static_cast<int>(Key::Up):
            up = true;
            break;
        case static_cast<int>(Key::Right):
            right = true;
            break;
        case static_cast<int>(Key::Down):
            down = true;
            break;
        case '1':
            ++torch_power;
            break;
        case '2':
            --torch_power;
            break;
        default:
            break;
    }
}

void DarkRoomLight::on_key_up(const platform::Event& event) {
    switch (event.key) {
        case Key::Left:
            left = false;
            break;
        case Key::Up:
            up = false;
            break;
        case Key::Right:
            right = false;
            break;
        case Key::Down:
            down = false;
            break;
        default:
            break;
    }
}

Behaviour darkRoom(const Room& settings) {
    Behaviour clip;
    const Step light{[settings](const Thing& thing) {
        if (!thing.live) return;
        std::make_shared<DarkRoomLight>(thing.game, thing.clip, settings)->enter(settings);
    }};
    return clip.at(1, {frame::stop(), light});
}

// A copy of a room's picture, put in place wherever it is seen.
Behaviour roomPicture(const std::string& child) {
    Behaviour clip;
    return clip.at(1, {Step{[child](const Thing& thing) { thing.clip[child].setPosition({0, 0}); }, {}, true}});
}

}  // namespace

Polygon castLight(Point centre, double heading, const Torch& torch, const std::function<bool(Point)>& blocked) {
    Polygon star{centre};
    const double length = static_cast<double>(torch.power) / torch.steps;
    const int spread = torch.angle / torch.angleStep;
    for (int k = 0; k <= torch.angle; k += spread) {
        const double theta = to_radians(to_degrees(heading) - 90 - torch.angle / 2.0 + k);
        const double dx = length * std::cos(theta);
        const double dy = length * std::sin(theta);
        int i = 1;
        while (i <= torch.steps && !blocked({centre.x + dx * i, centre.y + dy * i})) ++i;
        star.push_back({centre.x + dx * i, centre.y + dy * i});
    }
    star.push_back(centre);
    return star;
}

frame::Library darkRoomClips() {
    return {
        {"Symbol4_233", darkRoom({100, "thrdbg_came", {"zoom15", "zoom17", "zoom21", "zoom23", "zoom31", "zoom32"}})},
        {"Symbol4copy5_319", darkRoom({80,
                                       "frthbg_came",
                                       {"zoom16", "zoom18", "bzoom19", "zoom20", "zoom22", "zoom24"},
                                       // The fallen sack lies on the floor only once the rope has been cut.
                                       {{"bzoom19", "i14_Hit"}}})},
        {"Symbol4copy2_188", roomPicture("ground1")},
        {"Symbol4copy3_212", roomPicture("gg")},
        {"Symbol4copy6_257", roomPicture("ground2")},
    };
}

}  // namespace game05
