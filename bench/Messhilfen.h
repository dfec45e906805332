// Helpers of the whole-program benchmarks (druck.cpp, animation.cpp): a private copy of the
// data beside the binary, and the tiles of a dealt board that a press can take or is refused.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/SpielUnit.h"
#include "tests/Brettlage.h"

namespace messhilfe {

// A fresh temporary copy of the data files beside the built program, ending with "/": the
// program may rewrite HISCORE.LST there without touching the build.
inline std::string KopiereDaten() {
    namespace fs = std::filesystem;
    std::string muster = (fs::temp_directory_path() / "mahjong-bench-XXXXXX").string();
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("mkdtemp failed");
    for (const auto& e : fs::directory_iterator(MAHJONG_BIN)) {
        if (e.is_regular_file() && e.path().filename() != "mahjong")
            fs::copy_file(e.path(), fs::path(muster) / e.path().filename());
    }
    return muster + "/";
}

inline void LoescheVerzeichnis(const std::string& pfad) {
    std::error_code egal;
    std::filesystem::remove_all(pfad, egal);
}

using brettlage::FindeFrei;
using brettlage::FindePaar;
using brettlage::Stein;

}  // namespace messhilfe
