// How soon an odd thing in a data file's place (a named pipe, a link to /dev/zero or
// /dev/urandom, a directory, a text file over the bound) gives its error: read alone as a text
// or a picture, and through the whole program from the step that reads it to the error box; and
// what a name of a million characters adds to showing the high-score list. Run by bench/run;
// the errors themselves are the tests' business (TestDateiArten, TestSonderdateien).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/Formulare.h"
#include "bench/Messhilfen.h"
#include "platform/bild/Bild.h"
#include "platform/headless/Headless.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"
#include "screens/Programm.h"

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

enum class Art { Pipe, NullGeraet, Zufallsgeraet, Ordner, Riesig };

struct Artname {
    Art art;
    const char* name;
};
const Artname Arten[] = {{Art::Pipe, "Pipe"},
                         {Art::NullGeraet, "DevZero"},
                         {Art::Zufallsgeraet, "DevUrandom"},
                         {Art::Ordner, "Ordner"},
                         {Art::Riesig, "Riesig"}};

std::string NeuesVerzeichnis() {
    std::string muster = (fs::temp_directory_path() / "mahjong-bench-XXXXXX").string();
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("mkdtemp failed");
    return muster + "/";
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Puts the odd thing at pfad, in place of whatever stood there.
bool Lege(const std::string& pfad, Art art) {
    std::error_code egal;
    fs::remove_all(pfad, egal);
    switch (art) {
        case Art::Pipe:
            return mkfifo(pfad.c_str(), 0644) == 0;
        case Art::NullGeraet:
            fs::create_symlink("/dev/zero", pfad);
            return true;
        case Art::Zufallsgeraet:
            fs::create_symlink("/dev/urandom", pfad);
            return true;
        case Art::Ordner:
            return fs::create_directory(pfad);
        case Art::Riesig:
            SchreibeDatei(pfad, std::string(platform::MaxTextGroesse + 1, '7'));
            return true;
    }
    return false;
}

// One read of the odd thing, as a text (its name in another case, as the levels are looked
// up) or as a picture; it must end in the platform's error.
void MisseLesen(benchmark::State& state, Art art, bool bild) {
    const std::string dir = NeuesVerzeichnis();
    if (!Lege(dir + (bild ? "steine1.bmp" : "level1.txt"), art))
        state.SkipWithError("the odd file could not be laid");
    for (auto _ : state) {
        try {
            if (bild) {
                platform::Bild b(2, 2, platform::Weiss);
                platform::LadeBMP(b, dir + "steine1.bmp");
            } else {
                platform::TextLeser l(dir + "LEVEL1.TXT");
            }
            state.SkipWithError("read without an error");
            break;
        } catch (const platform::Fehler&) {
        }
    }
    messhilfe::LoescheVerzeichnis(dir);
}

// Where the program reads a data file: at start-up, on starting a game of layout 1, on the
// start hot spot, on the high-score screen, on the name entry screen.
enum class Weg { Start, Spiel, Steine, Liste, Eingabe };

struct Datei {
    const char* name;
    Weg weg;
    bool text;
};
const Datei Dateien[] = {
    {"HISCORE.LST", Weg::Start, true},    {"level1.txt", Weg::Spiel, true},
    {"titelbild.bmp", Weg::Start, false}, {"sand.bmp", Weg::Start, false},
    {"steine1.bmp", Weg::Steine, false},  {"hg1.bmp", Weg::Spiel, false},
    {"hs.bmp", Weg::Liste, false},        {"hseingabe.bmp", Weg::Eingabe, false}};

struct Lauf {
    platform::Headless backend;
    std::unique_ptr<screens::Programm> programm;
    void Starte(const std::string& pfad) {
        programm = std::make_unique<screens::Programm>(backend, pfad);
        backend.Starte([this] { programm->Lauf(); });
    }
    void KlickeAuf(const assets::Platz& p) { backend.Klicke(p.ort.MitteX(), p.ort.MitteY()); }
    ~Lauf() {
        backend.Beende();  // the program's thread ends before the program goes
    }
};

// The whole program on the headless backend, each iteration a fresh start; the clock runs from
// the step that reads the file (for start-up files, from the program's creation) to the error.
void MisseImProgramm(benchmark::State& state, Datei d, Art art) {
    const std::string pfad = messhilfe::KopiereDaten();
    if (!Lege(pfad + d.name, art))
        state.SkipWithError("the odd file could not be laid");
    for (auto _ : state) {
        Lauf lauf;
        auto anfang = Uhr::now();
        lauf.Starte(pfad);
        if (d.weg != Weg::Start) {
            if (!lauf.backend.Fehlermeldungen().empty()) {
                state.SkipWithError("an error box before the file is read");
                break;
            }
            anfang = Uhr::now();
            switch (d.weg) {
                case Weg::Spiel:
                    lauf.KlickeAuf(assets::titel::Shape2);
                    lauf.KlickeAuf(assets::auswahl::Bilder[0]);
                    break;
                case Weg::Steine:
                    lauf.KlickeAuf(assets::titel::Shape2);
                    break;
                case Weg::Liste:
                    lauf.KlickeAuf(assets::titel::Shape3);
                    break;
                case Weg::Eingabe:
                    lauf.backend.TasteHoch('T');
                    break;
                case Weg::Start:
                    break;
            }
        }
        const std::chrono::duration<double> dauer = Uhr::now() - anfang;
        state.SetIterationTime(dauer.count());
        if (lauf.backend.Fehlermeldungen().empty()) {
            state.SkipWithError("no error box");
            break;
        }
    }
    messhilfe::LoescheVerzeichnis(pfad);
}

// The high-score screen reads the list on every showing and draws the names; the clock runs
// over the press that shows it. The first name is as given, the other nine are placeholders.
void ZeigeListe(benchmark::State& state, const std::string& ersterName) {
    std::string liste = ersterName + "\r\n900\r\n01.02.03\r\n";
    for (int r = 2; r <= 10; ++r)
        liste += "---\r\n0\r\n00.00.00\r\n";
    const std::string pfad = messhilfe::KopiereDaten();
    {
        Lauf lauf;
        lauf.Starte(pfad);
        SchreibeDatei(pfad + "HISCORE.LST", liste);
        for (auto _ : state) {
            const auto anfang = Uhr::now();
            lauf.KlickeAuf(assets::titel::Shape3);
            const std::chrono::duration<double> dauer = Uhr::now() - anfang;
            state.SetIterationTime(dauer.count());
            lauf.KlickeAuf(assets::hs::Shape1);  // close, untimed
        }
        if (!lauf.backend.Fehlermeldungen().empty())
            state.SkipWithError("an error box");
    }
    messhilfe::LoescheVerzeichnis(pfad);
}

void Registriere() {
    for (const Artname& a : Arten) {
        benchmark::RegisterBenchmark((std::string("BM_Textdatei_") + a.name).c_str(),
                                     [a](benchmark::State& s) { MisseLesen(s, a.art, false); })
            ->Unit(benchmark::kMicrosecond);
        // A large picture is the header check's business, not the file's kind.
        if (a.art != Art::Riesig)
            benchmark::RegisterBenchmark((std::string("BM_Bild_") + a.name).c_str(),
                                         [a](benchmark::State& s) { MisseLesen(s, a.art, true); })
                ->Unit(benchmark::kMicrosecond);
    }
    // As the program test lays them: every file, every kind but /dev/urandom (its reads are
    // /dev/zero's), and the kind too large only for the texts.
    for (const Datei& d : Dateien)
        for (const Artname& a : Arten) {
            if (a.art == Art::Zufallsgeraet || (a.art == Art::Riesig && !d.text))
                continue;
            // A directory in the list's place is no error: the player's own list stands in.
            if (a.art == Art::Ordner && std::string(d.name) == "HISCORE.LST")
                continue;
            std::string name = std::string("BM_Programm_") + d.name + "_" + a.name;
            for (char& c : name)
                if (c == '.')
                    c = '_';
            benchmark::RegisterBenchmark(
                name.c_str(), [d, a](benchmark::State& s) { MisseImProgramm(s, d, a.art); })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(3);  // every iteration starts the whole program
        }
    benchmark::RegisterBenchmark("BM_Liste_KurzerName",
                                 [](benchmark::State& s) { ZeigeListe(s, "WWW"); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20);
    benchmark::RegisterBenchmark(
        "BM_Liste_MillionZeichen",
        [](benchmark::State& s) { ZeigeListe(s, std::string(1000000, 'W')); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20);
}

}  // namespace

int main(int argc, char** argv) {
    // A list that cannot stay beside the copied program goes to a data directory of this run's,
    // never into the home of whoever measures.
    std::string daten =
        (std::filesystem::temp_directory_path() / "mahjong-bench-daten-XXXXXX").string();
    if (!mkdtemp(daten.data()))
        return 1;
    setenv("XDG_DATA_HOME", daten.c_str(), 1);
    Registriere();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    messhilfe::LoescheVerzeichnis(daten + "/");
    return 0;
}
