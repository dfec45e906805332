// The carried pictures in the browser build: the same BMP bytes as the desktop embeds, shipped
// in the page's gzip-packed data under /getragen/ (they compress to a third there, and the
// program stays small) and read once on first use. Takes the place of the generated table.
#include "assets/Getragen.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace assets {

GetragenesBild Getragen(const char* name) {
    // Never freed: callers keep the pointers for the program's lifetime.
    static auto* gelesen = new std::map<std::string, std::vector<unsigned char>>;
    auto it = gelesen->find(name);
    if (it == gelesen->end()) {
        std::ifstream datei(std::string("/getragen/") + name, std::ios::binary);
        std::vector<unsigned char> bytes;
        if (datei) {
            bytes.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
        }
        it = gelesen->emplace(name, std::move(bytes)).first;
    }
    if (it->second.empty()) {
        return {nullptr, 0};
    }
    return {it->second.data(), it->second.size()};
}

}  // namespace assets
