// Reads phrase files and shows their texts in clips.
#include "contract/language.h"

#include <algorithm>

#include "platform/display/clip.h"

namespace contract {
namespace {

// The tags by which the text renderer picks regional letter forms, in the order of `LanguageArray`.
constexpr std::array<std::string_view, languageCount + 1> languageTags{"",   "en", "ar", "da", "fr",    "de",    "el",
                                                                       "it", "ja", "ko", "ms", "pl",    "pt",    "ru",
                                                                       "es", "sv", "tr", "vi", "zh-cn", "zh-tw", "nl"};

// 0 for a word that is no language.
std::size_t indexOf(std::string_view language) {
    const auto* const found = std::ranges::find(LanguageArray, language);
    return found == LanguageArray.end() ? 0 : found - LanguageArray.begin();
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    return trimmed(line);
}

}  // namespace

Phrases::Phrases(std::string_view file) {
    std::string key;
    while (!file.empty()) {
        const std::string_view line = takeLine(file);
        if (line.starts_with('[') && line.ends_with(']')) {
            key = line.substr(1, line.size() - 2);
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            // A comment line starts with no language word, so it drops out here.
            const std::size_t index = indexOf(line.substr(0, colon));
            if (index != 0) texts_[key][index] = trimmed(line.substr(colon + 1));
        }
    }
}

std::string Phrases::text(std::string_view key, std::string_view language) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string{} : found->second[indexOf(language)];
}

void showPhrases(platform::Clip& clip, const Phrases& phrases, std::string_view language) {
    clip.visit([&](platform::Clip& field) {
        const auto key = field.attribute("phrase");
        if (!key) return;
        field.setTextLanguage(std::string(languageTags[indexOf(language)]));
        field.setText(phrases.text(*key, language));
    });
}

void makeLanguageClip(platform::Clip& clip, const Phrases& phrases) {
    for (int frame = 1; frame <= languageCount; ++frame) {
        const std::string_view language = LanguageArray[frame];
        clip.setLabel(std::string(language), frame);
        clip.addFrameScript(frame, [&clip, &phrases, language] {
            clip.stop();
            showPhrases(clip, phrases, language);
        });
    }
    // The clip may already stand on a frame whose script has not run.
    showPhrases(clip, phrases, LanguageArray[std::min(clip.currentFrame(), languageCount)]);
}

}  // namespace contract
