// Files as the game sees them.
#include "platform/Dateien.h"

#include "platform/Fehler.h"

namespace platform {

std::string ProgrammVerzeichnis() { return "./"; }
std::string LoeseAuf(const std::string& pfad) { return pfad; }
std::vector<std::string> SucheEintraege(const std::string&, const std::string&) { return {}; }
TextLeser::TextLeser(const std::string&) {}
bool TextLeser::Ende() const { return pos_ >= inhalt_.size(); }
std::string TextLeser::LiesZeile() { return {}; }
void SetzeSchreibFehler(std::function<bool(Schreibschritt)>) {}
void SchreibeTextDatei(const std::string&, const std::vector<std::string>&) {}
std::int32_t StrToInt(const std::string& text) { return std::stoi(text); }
std::string IntToStr(std::int32_t wert) { return std::to_string(wert); }

}  // namespace platform
