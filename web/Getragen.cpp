// The carried pictures in the browser build: the same pictures as the desktop embeds, shipped
// with the page's data under /getragen/ (web/seite.py; they compress far better there, and the
// program stays small) and read once on first use. Takes the place of the generated table.
//
// The screens ask for them while they are made, before the title shows, but decode most only
// when their screen is first shown (the layout thumbnails, the keys). The page brings those
// after the title: until then the file is an empty stand-in, and the bytes are kept in a buffer
// of the size the page announces, filled by FuelleGetragene once the data is there, before any
// input reaches a screen. A picture that never comes leaves its buffer empty, and its control
// stays empty as on the desktop without it.
#include "assets/Getragen.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/system/Dateien.h"
#include "web/Anschluss.h"

extern "C" int JsErwarteteGroesse(const char* pfad);

namespace {

struct Eintrag {
    std::vector<unsigned char> bytes;
    bool ausstehend = false;
};

std::map<std::string, Eintrag>& Gelesen() {
    // Never freed: callers keep the pointers for the program's lifetime.
    static auto* gelesen = new std::map<std::string, Eintrag>;
    return *gelesen;
}

std::vector<unsigned char> Lies(const std::string& pfad) {
    std::vector<unsigned char> bytes;
    platform::LiesBytes(pfad, bytes);
    return bytes;
}

std::string Pfad(const std::string& name) {
    return "/getragen/" + name;
}

}  // namespace

namespace assets {

GetragenesBild Getragen(const char* name) {
    auto it = Gelesen().find(name);
    if (it == Gelesen().end()) {
        Eintrag e;
        e.bytes = Lies(Pfad(name));
        if (e.bytes.empty()) {
            if (const int groesse = JsErwarteteGroesse(Pfad(name).c_str()); groesse > 0) {
                e.bytes.assign(static_cast<std::size_t>(groesse), 0);
                e.ausstehend = true;
            }
        }
        it = Gelesen().emplace(name, std::move(e)).first;
    }
    if (it->second.bytes.empty()) {
        return {nullptr, 0};
    }
    return {it->second.bytes.data(), it->second.bytes.size()};
}

}  // namespace assets

namespace web {

void FuelleGetragene() {
    for (auto& [name, e] : Gelesen()) {
        if (!e.ausstehend) {
            continue;
        }
        e.ausstehend = false;
        const std::vector<unsigned char> bytes = Lies(Pfad(name));
        if (bytes.size() == e.bytes.size()) {
            std::memcpy(e.bytes.data(), bytes.data(), bytes.size());
        }
    }
}

}  // namespace web
