// Open TrueType fonts by name and pixel size. A name is looked up through FileUtils (as given,
// then with ".ttf"); a name not found falls back to the system's DejaVu Sans (Bold for bold names).
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class TtfFontCache {
public:
    static TtfFontCache* getInstance();
    static void destroyInstance();

    // None, logged, when neither the font nor the fallback can be opened.
    TTF_Font* font(const std::string& name, int pixelSize);
    // The file a name resolves to (the fallback when it is not found).
    std::string pathFor(const std::string& name);

private:
    TtfFontCache();
    ~TtfFontCache();
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reportedMissing_;
    bool ready_ = false;
};

} // namespace eng
