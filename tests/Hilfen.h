// Helpers shared by all tests: fresh temporary directories, copies of the data beside the
// binary, whole-file reads and writes.
#pragma once

#include <string>

namespace testhilfe {

// A fresh empty directory under the system's temporary directory, ending with "/".
std::string NeuesVerzeichnis();
// A fresh copy of the built data directory (build/bin), ending with "/".
std::string KopiereDaten();
void SchreibeDatei(const std::string& pfad, const std::string& inhalt);
std::string LiesDatei(const std::string& pfad);
// The committed source tree and the build's data directory, ending with "/".
std::string Quelle();
std::string DatenVerzeichnis();

}  // namespace testhilfe
