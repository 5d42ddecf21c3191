// The twenty languages, and the clips that show phrases in them.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace platform {
class Clip;
}

namespace contract {

inline constexpr int languageCount = 20;

// The language words by index; index 0 is empty.
inline constexpr std::array<std::string_view, languageCount + 1> LanguageArray{"",
                                                                               "english",
                                                                               "arabic",
                                                                               "danish",
                                                                               "french",
                                                                               "german",
                                                                               "greek",
                                                                               "italian",
                                                                               "japanese",
                                                                               "korean",
                                                                               "malay",
                                                                               "polish",
                                                                               "portuguese",
                                                                               "russian",
                                                                               "spanish",
                                                                               "swedish",
                                                                               "turkish",
                                                                               "vietnamese",
                                                                               "Chinesesimplified",
                                                                               "Chinesetraditional",
                                                                               "dutch"};

// A phrase file: "[key]" opens a phrase, and each line below it is "<language word>: <text>". "#" starts a comment
// line.
class Phrases {
public:
    explicit Phrases(std::string_view file);

    // Empty when the phrase or its translation is missing.
    std::string text(std::string_view key, std::string_view language) const;

private:
    std::map<std::string, std::array<std::string, languageCount + 1>, std::less<>> texts_;
};

// Sets every `data-phrase` text field at or below `clip`.
void showPhrases(platform::Clip& clip, const Phrases& phrases, std::string_view language);

// Gives `clip` twenty frames, labelled with the language words; frame N shows its phrases in language N.
// `phrases` must outlive the clip.
void makeLanguageClip(platform::Clip& clip, const Phrases& phrases);

}  // namespace contract
