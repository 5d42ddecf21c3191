// sketch: draws a drawing's cameras, states and animations to a PNG, straight from the source files (see docs/art.md).
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iostream>
#include <list>
#include <sstream>

#include "frame/answers.h"
#include "frame/view.h"
#include "platform/display/art.h"
#include "platform/display/figure.h"
#include "platform/display/renderer.h"
#include "platform/display/stage.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Draws one SVG drawing as a PNG sheet of one or more pictures, and prints how long the reading
// and each rendering took. The command line becomes Options, the files of the art folders are
// loaded into memory, and planShots picks a camera and the clip frames for each picture. Each shot
// then gets a fresh stage and is rendered straight into its own cell of one shared pixel buffer,
// which is written out last. Failures travel as exceptions up to main.
constexpr int lastFrame = 9999;

struct Options {
    fs::path drawing;
    fs::path output;
    // Read in this order, and a later file replaces an earlier one of the same name: the drawing's
    // own folder overrides the shared art, and a --with folder overrides both.
    std::vector<fs::path> folders{MISTRELWOOD_SHARED_ART};
    std::string id;
    // Scene names with commas between them, "all", or empty for the drawing's first camera.
    std::string cameras;
    std::string film;
    std::vector<std::pair<std::string, int>> frames;
    frame::Answers answers;
    bool areas = false;
};

// One picture of the sheet.
struct Shot {
    // Empty when the whole drawing is placed without a view.
    std::string camera;
    std::vector<std::pair<std::string, int>> frames;
};

// Splits at the first equals sign. Without one, both sides are the whole setting, because npos + 1
// wraps round to 0.
std::pair<std::string, std::string> sidesOf(const std::string& setting) {
    const std::size_t equals = setting.find('=');
    return {setting.substr(0, equals), setting.substr(equals + 1)};
}

void readOption(const std::string& option, const std::string& value, Options& options) {
    const auto [name, setting] = sidesOf(value);
    if (option == "--id") {
        options.id = value;
    } else if (option == "--camera") {
        options.cameras = value;
    } else if (option == "--film") {
        options.film = value;
    } else if (option == "--with") {
        options.folders.emplace_back(value);
    } else if (option == "--frame") {
        options.frames.emplace_back(name, setting == "last" ? lastFrame : std::stoi(setting));
    } else if (option == "--answer" && setting.starts_with(':')) {
        // A colon marks text: "name=:12" sets the text to 12, while "name=12" adds the number 12
        // to the values.
        options.answers[name].text = setting.substr(1);
    } else if (option == "--answer") {
        for (const double number : parseNumbers(setting)) options.answers[name].values.push_back(int(number));
    } else {
        throw std::runtime_error("unknown option " + option);
    }
}

Options readOptions(const std::vector<std::string>& words) {
    if (words.size() < 2) throw std::runtime_error("usage: sketch DRAWING.svg OUT.png [option...]; see docs/art.md");
    Options options;
    // Made absolute so that a bare file name also has a parent folder, which is read below.
    options.drawing = fs::absolute(words[0]);
    options.output = words[1];
    options.folders.push_back(options.drawing.parent_path());
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "--areas") {
            options.areas = true;
        } else {
            // at() throws when the last option lacks its value, and main reports that.
            readOption(words[i], words.at(i + 1), options);
            ++i;
        }
    }
    return options;
}

// The list owns the texts. Its elements never move as it grows, so references to earlier ones stay
// valid; sketch declares it before the Art, and so destroys it after.
Assets readFolders(const std::vector<fs::path>& folders, std::list<std::string>& contents) {
    Assets assets;
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            std::ostringstream text;
            text << std::ifstream(file.path()).rdbuf();
            assets["art/" + file.path().filename().string()] = contents.emplace_back(text.str());
        }
    }
    return assets;
}

// The time that a piece of work took, and the processor time of all threads meanwhile.
class Timer {
public:
    std::string report() const {
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
        // Processor time above the wall time means that several threads were at work.
        const double cpu = 1000.0 * static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC;
        return std::to_string(std::lround(wall)) + " ms (processor " + std::to_string(std::lround(cpu)) + " ms)";
    }

private:
    std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
    std::clock_t cpu_ = std::clock();
};

// Entries apply in order, so "all=1" followed by "door=3" leaves the door on frame 3. A name can
// match several clips, by their own name or by their class.
void showFrames(Clip& root, const Shot& shot) {
    for (const auto& [name, frame] : shot.frames) {
        root.visit([&name = name, frame = frame](Clip& clip) {
            const bool isThing = !clip.className().empty() && !clip.name().starts_with('N');
            if (name == "all" ? isThing : clip.name() == name || clip.className() == name) clip.gotoAndStop(frame);
        });
    }
}

// Outlines the live named clips, and reports those that are too small to tap.
void outlineAreas(Clip& root, const frame::View* view, Clip& overlay) {
    root.visit([&](Clip& clip) {
        // Without a view there is nothing to ask about liveness, so each clip that is named and
        // shown counts.
        if (clip.name().empty() || !clip.shown() || (view && !view->isLive(clip))) return;
        const Rect box = clip.stageBounds();
        const bool small = box.width < 48 || box.height < 46;
        if (small) std::cout << "  small: " << clip.name() << ' ' << box.width << 'x' << box.height << '\n';
        Polygon ring = cornersOf(box.grown(1.5));
        const Polygon hole = cornersOf(box.grown(-1.5));
        // The outer ring is closed, then the path steps in and runs round the inner corners the
        // other way. The opposite direction keeps the middle unfilled, so one polygon makes a
        // frame.
        ring.insert(ring.end(), {ring[0], hole[0], hole[3], hole[2], hole[1], hole[0]});
        overlay.add().fillPolygon(ring, small ? 0xFF2020 : 0x20FF60);
    });
}

void draw(const std::shared_ptr<const Figure>& figure, const Shot& shot, const Options& options, const Canvas& canvas) {
    Stage stage;
    std::optional<frame::View> view;
    if (!shot.camera.empty()) view.emplace(figure, shot.camera);
    // Set before the drawing is placed below, so that it is there when the clips arrive.
    stage.root().setDresser([&](Clip& clip) {
        if (view && !view->shows(clip)) clip.setVisible(false);
        frame::showAnswer(clip, options.answers);
        // Comes after showAnswer, and fills only a text that is still empty, so it does not
        // overwrite an answer's text.
        if (const auto phrase = clip.attribute("phrase"); phrase && clip.text().empty()) {
            clip.setText(std::string(*phrase));
        }
    });
    Clip& root = view ? view->placeIn(stage.root(), Stage::area) : stage.root().place(figure);
    root.start();
    showFrames(root, shot);
    if (options.areas) outlineAreas(root, view ? &*view : nullptr, stage.root().add());

    Renderer renderer;
    // Started here to leave placing and dressing out of the reported time.
    const Timer timer;
    renderer.render(stage, canvas);
    std::cout << shot.camera << ": " << timer.report() << '\n';
}

// Searches the whole tree and returns the greatest length among the matches, or 0 if there is
// none.
int lengthOf(const Figure& figure, std::string_view clip) {
    int length = figure.attribute("clip") == clip || figure.attribute("name") == clip ? figure.length : 0;
    for (const auto& child : figure.children) length = std::max(length, lengthOf(*child, clip));
    return length;
}

std::vector<Shot> planShots(const Figure& figure, const Options& options) {
    std::vector<Shot> shots;
    for (const frame::Camera& camera : frame::camerasOf(figure)) {
        // With no camera asked for, shots.empty() lets only the first one through.
        if (options.cameras == "all" || (options.cameras.empty() && shots.empty())) {
            shots.push_back({camera.scene, options.frames});
        }
    }
    if (options.cameras != "all") {
        for (const auto scene : split(options.cameras, ",")) shots.push_back({std::string(scene), options.frames});
    }
    if (shots.empty()) shots.push_back({"", options.frames});
    if (options.film.empty()) return shots;

    constexpr int moments = 12;
    const int length = lengthOf(figure, options.film);
    // Film repeats the first shot only. The explicit copy is needed because assign must not be
    // given a reference into the vector it overwrites.
    shots.assign(moments, Shot(shots.front()));
    // Spreads the moments evenly from frame 1 to the last: a length of 23 gives 1, 3, 5 and so on
    // to 23. A clip shorter than 12 frames repeats some. Added last, this entry wins over a
    // --frame for the same clip.
    for (int i = 0; i < moments; ++i) shots[i].frames.emplace_back(options.film, 1 + (length - 1) * i / (moments - 1));
    return shots;
}

void sketch(const Options& options) {
    std::list<std::string> contents;
    Art art(readFolders(options.folders, contents));
    const Timer timer;
    const auto figure = art.figure(options.drawing.filename().string(), options.id);
    std::cout << "read: " << timer.report() << '\n';

    const std::vector<Shot> shots = planShots(*figure, options);
    const int count = static_cast<int>(shots.size());
    // One picture fills the sheet; two to four stand in 2 columns, more in 3, at half size.
    const int columns = count == 1 ? 1 : 2 + int(count > 4);
    const int shrink = count == 1 ? 1 : 2;
    // The first shot sets the cell size for the whole sheet.
    const int width = (shots[0].camera.empty() ? 1280 : 1200) / shrink;
    const int height = 720 / shrink;
    const int rows = (count + columns - 1) / columns;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * columns * height * rows);
    const Canvas sheet{pixels.data(), width * columns, height * rows, width * columns * 4};
    for (int i = 0; i < count; ++i) {
        // Index of the cell's first pixel. With 12 camera shots the cells are 600 by 360 and the
        // sheet is 1800 wide, so shot 4 is in row 1, column 1: 360 * 1800 + 600 = 648600. The cell
        // keeps the sheet's stride, so that its next row starts one sheet row lower.
        const int corner = i / columns * height * sheet.width + i % columns * width;
        draw(figure, shots[i], options, {sheet.pixels + corner, width, height, sheet.stride});
    }
    if (!writePng(sheet, options.output)) throw std::runtime_error("cannot write " + options.output.string());
}

}  // namespace

// Catching std::exception also covers what std::stoi, at() and the directory iterator throw on bad
// arguments.
int main(int argc, char** argv) {
    try {
        sketch(readOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << "sketch: " << error.what() << '\n';
        return 1;
    }
}
