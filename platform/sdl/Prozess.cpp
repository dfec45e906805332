// The game process's life beside its window: signals, a lost X server or Wayland compositor,
// and the error box in a process of its own.
#include "platform/sdl/Prozess.h"

#include <SDL_syswm.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr int BoxPruefMs = 100;
constexpr int BoxFehlt = 3;  // the box process's status when no box could be shown

// The process group of the error box on screen (0: none): a request to close kills it with
// the program, so no box outlives the game.
volatile sig_atomic_t fehlerboxGruppe = 0;

// Set in the error box's own process, whose copy of the game's display connection is dead.
volatile sig_atomic_t imFehlerboxProzess = 0;

// A close request by signal ends the program at once: no handler runs, nothing is written.
void BeendeSofort(int) {
    if (fehlerboxGruppe > 0)
        kill(-fehlerboxGruppe, SIGKILL);
    _exit(0);
}

// Xlib's own answer to a lost server is a cryptic line; this one says what happened.
int VerbindungVerloren(void*) {
    // The error box's process writes into a blinded connection on its way out: not news.
    if (imFehlerboxProzess)
        _exit(0);
    static const char text[] = "mahjong: Die Verbindung zur Anzeige ist abgebrochen.\n";
    if (write(STDERR_FILENO, text, sizeof text - 1) < 0) {
    }
    if (fehlerboxGruppe > 0)
        kill(-fehlerboxGruppe, SIGKILL);
    _exit(1);
}

// True when the Wayland compositor has gone: SDL then reports a plain close request.
bool WaylandVerloren(SDL_Window* fenster) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!fenster || !SDL_GetWindowWMInfo(fenster, &info) || info.subsystem != SDL_SYSWM_WAYLAND)
        return false;
    void* wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!wayland)
        return false;
    using Fehlerabfrage = int (*)(void*);
    auto abfrage = reinterpret_cast<Fehlerabfrage>(dlsym(wayland, "wl_display_get_error"));
    const bool verloren = abfrage && abfrage(info.info.wl.display) != 0;
    dlclose(wayland);
    return verloren;
}

// In the error box's process: every inherited descriptor but the standard ones points to
// nothing, so nothing there can write into the game's display or sound connections.
void BlendeErbstueckeAus() {
    const int nichts = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nichts < 0)
        return;
    if (DIR* verzeichnis = opendir("/proc/self/fd")) {
        const int eigenes = dirfd(verzeichnis);
        while (dirent* eintrag = readdir(verzeichnis)) {
            const int fd = std::atoi(eintrag->d_name);
            if (fd > 2 && fd != eigenes && fd != nichts)
                dup3(nichts, fd, O_CLOEXEC);
        }
        closedir(verzeichnis);
    }
}

}  // namespace

void FangeSignale() {
    struct sigaction aktion {};
    aktion.sa_handler = BeendeSofort;
    sigemptyset(&aktion.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &aktion, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void MeldeVerbindungsverlust() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11)
        return;
    using Behandlung = int (*)(void*);
    using Setzer = Behandlung (*)(Behandlung);
    if (auto setze = reinterpret_cast<Setzer>(dlsym(x11, "XSetIOErrorHandler")))
        setze(VerbindungVerloren);
    dlclose(x11);
}

void BeendeBeiVerlorenerAnzeige(SDL_Window* fenster) {
    if (WaylandVerloren(fenster))
        VerbindungVerloren(nullptr);
}

void ZeigeFehlerbox(SDL_Window* fenster, const std::string& textUtf8,
                    const std::function<void(const SDL_WindowEvent&)>& beiFensterereignis) {
    // The box runs in a process of its own, so that this one keeps answering its window:
    // a close request then ends the game at once, box and all. That process never
    // speaks over the game's display connection: its descriptors are blinded first.
    std::fflush(nullptr);
    const pid_t box = fork();
    if (box == 0) {
        setpgid(0, 0);
        imFehlerboxProzess = 1;
        BlendeErbstueckeAus();
        const int r =
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mahjong", textUtf8.c_str(), fenster);
        _exit(r == 0 ? 0 : BoxFehlt);
    }
    if (box < 0) {
        std::fprintf(stderr, "Mahjong: %s\n", textUtf8.c_str());
        return;
    }
    setpgid(box, box);
    fehlerboxGruppe = box;
    int status = 0;
    for (;;) {
        const pid_t fertig = waitpid(box, &status, WNOHANG);
        if (fertig == box || (fertig < 0 && errno != EINTR))
            break;
        SDL_Event ev;
        if (!SDL_WaitEventTimeout(&ev, BoxPruefMs))
            continue;
        if (ev.type == SDL_QUIT) {
            BeendeBeiVerlorenerAnzeige(fenster);
            BeendeSofort(0);
        }
        if (ev.type == SDL_WINDOWEVENT)
            beiFensterereignis(ev.window);
    }
    fehlerboxGruppe = 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) == BoxFehlt)
        std::fprintf(stderr, "Mahjong: %s\n", textUtf8.c_str());
}

}  // namespace platform
