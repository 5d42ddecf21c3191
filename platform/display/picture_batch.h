// Gathers runs of plain SVG elements, with all that they refer to, into one document and records each as a picture.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/svg_sources.h"

namespace platform {

class Picture;

class PictureBatch {
public:
    // Presentation attributes that the elements inherit, their references already passed through `link`.
    using Style = std::map<std::string, std::string, std::less<>>;

    // With `textOnly`, the shapes that the elements draw are left out, but not those that clip them: what `record` then
    // costs is laying out the text, and it loads every font that the whole batch would.
    explicit PictureBatch(SvgSources& sources, bool textOnly = false);

    // An attribute's value as it has to read in the batch's document.
    std::string link(const SvgElement& owner, pugi::xml_attribute attribute);
    // `record` will fill in `picture`. Unless `placed`, the elements are drawn without their own transform.
    void add(const std::vector<SvgElement>& run, const Style& style, bool placed,
             std::shared_ptr<const Picture>& picture);
    void record();

private:
    struct Job {
        std::string id;
        std::vector<std::shared_ptr<const Picture>*> receivers;
    };

    pugi::xml_node copy(const SvgElement& element, pugi::xml_node parent);
    std::string define(const SvgElement& element);

    SvgSources& sources_;
    bool textOnly_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    pugi::xml_node shelf_;
    std::map<pugi::xml_node, std::string> defined_;
    // Copies of one clip, such as a lock's dials, share their pictures.
    std::map<std::tuple<pugi::xml_node, Style, bool>, Job> jobs_;
};

}  // namespace platform
