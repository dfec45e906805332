// mahjong-fehlerbox: shows the game's error box and waits for its OK. A program of its own,
// started by the game with exec (platform/sdl/Prozess.cpp says why), and never outliving it.
#include "platform/sdl/Fehlerbox.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/sdl/fehlerbox/Bildschirm.h"

namespace {

volatile sig_atomic_t eigeneGruppe = 0;

// SDL shows the X11 box from a child of this process, which the kernel's parent-death signal
// would not reach. The game starts this program as the leader of a process group of its own,
// and SDL's child stays in it: the whole group goes.
void BeendeGruppe(int) {
    if (eigeneGruppe)
        kill(0, SIGKILL);
    _exit(1);
}

pid_t boxProgramm = 0;

// In every child forked off this program (SDL's, which draws the box; a dialog program SDL
// may start): it dies with this program, however this program ends. A SIGKILL runs no handler
// here, and the child would stay on screen, a box nobody waits for.
void BindeAnBoxProgramm() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxProgramm)
        _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    namespace fb = platform::fehlerbox;
    if (argc != 3)
        return fb::Aufruffehler;
    char* ende = nullptr;
    errno = 0;
    const long spiel = std::strtol(argv[1], &ende, 10);
    if (errno != 0 || ende == argv[1] || *ende != '\0' || spiel <= 1)
        return fb::Aufruffehler;

    // Only a group of its own may go whole: never the game's.
    eigeneGruppe = getpgrp() == getpid();
    struct sigaction aktion {};
    aktion.sa_handler = BeendeGruppe;
    sigemptyset(&aktion.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &aktion, nullptr);
    // The box ends with the game, however the game ends, SIGKILL included.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0)
        return fb::KeineBox;
    // The game may have gone before the line above: then no signal will ever come.
    if (getppid() != static_cast<pid_t>(spiel))
        return fb::KeineBox;

    boxProgramm = getpid();
    if (pthread_atfork(nullptr, nullptr, BindeAnBoxProgramm) != 0)
        return fb::KeineBox;

    fb::Bildschirm schirm;
    std::string text = fb::Lesbar(argv[2]);
    if (!schirm.ZeigtErsatzzeichen()) {
        const std::string_view ersatz = fb::Ersatzzeichen;
        for (std::size_t i = text.find(ersatz); i != std::string::npos;
             i = text.find(ersatz, i + 1))
            text.replace(i, ersatz.size(), "?");
    }
    const fb::Satz satz = fb::Setze(text, schirm.Zeilen(), [&schirm](std::string_view zeile) {
        return fb::Zeichen(zeile) <= fb::Zeilenbreite && schirm.Passt(zeile);
    });
    schirm.HoleFokusFuerDieBox();
    const int r =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mahjong", satz.text.c_str(), nullptr);
    schirm.GibFokusZurueck();
    if (r != 0)
        return fb::KeineBox;
    return satz.gekuerzt ? fb::Gekuerzt : fb::Weggeklickt;
}
