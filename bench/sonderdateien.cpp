// How soon an odd thing in a data file's place (a named pipe, a link to /dev/zero or
// /dev/urandom, a directory, a text file over the bound) gives its error: read alone as a text
// or a picture, and through the whole program from the step that reads it to the error box; and
// what a name of a million characters adds to showing the high-score list. Run by bench/run;
// the errors themselves are the tests' business (TestDateiArten, TestSonderdateien).
#include <benchmark/benchmark.h>
#include <stdlib.h>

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
#include "tests/Attrappen.h"

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

using attrappe::Art;
using attrappe::Datendatei;
using attrappe::Weg;

std::string NeuesVerzeichnis() {
    std::string muster = (fs::temp_directory_path() / "mahjong-bench-XXXXXX").string();
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("mkdtemp failed");
    return muster + "/";
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// One read of the odd thing, as a text (its name in another case, as the levels are looked
// up) or as a picture; it must end in the platform's error.
void MisseLesen(benchmark::State& state, Art art, bool bild) {
    const std::string dir = NeuesVerzeichnis();
    if (!attrappe::Lege(dir + (bild ? "steine1.bmp" : "level1.txt"), art))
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
void MisseImProgramm(benchmark::State& state, Datendatei d, Art art) {
    const std::string pfad = messhilfe::KopiereDaten();
    if (!attrappe::Lege(pfad + d.name, art))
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
    for (Art art : attrappe::AlleArten) {
        const std::string name = attrappe::Name(art);
        benchmark::RegisterBenchmark(("BM_Textdatei_" + name).c_str(), [art](benchmark::State& s) {
            MisseLesen(s, art, false);
        })->Unit(benchmark::kMicrosecond);
        // A large picture is the header check's business, not the file's kind.
        if (art != Art::Riesig)
            benchmark::RegisterBenchmark(("BM_Bild_" + name).c_str(), [art](benchmark::State& s) {
                MisseLesen(s, art, true);
            })->Unit(benchmark::kMicrosecond);
    }
    // As the program test lays them: every file, every kind but /dev/urandom (its reads are
    // /dev/zero's), and the kind too large only for the texts.
    for (const Datendatei& d : attrappe::Datendateien)
        for (Art art : attrappe::AlleArten) {
            if (art == Art::Zufallsgeraet || (art == Art::Riesig && !d.text))
                continue;
            // A directory in the list's place is no error: the player's own list stands in.
            if (art == Art::Ordner && std::string(d.name) == "HISCORE.LST")
                continue;
            std::string name = std::string("BM_Programm_") + d.name + "_" + attrappe::Name(art);
            for (char& c : name)
                if (c == '.')
                    c = '_';
            benchmark::RegisterBenchmark(
                name.c_str(), [d, art](benchmark::State& s) { MisseImProgramm(s, d, art); })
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
