// The game process's life beside its window: signals, a lost X server or Wayland compositor,
// and the error box, shown by a program of its own.
#include "platform/sdl/Prozess.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/sdl/Fehlerbox.h"
#include "platform/sdl/Tasten.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"

extern char** environ;

namespace platform {

namespace {

constexpr int BoxPruefMs = 100;

// The process group of the error box on screen (0: none): the program's own ways out take it
// along at once; should the game be killed, the box program sees to it itself.
volatile sig_atomic_t fehlerboxGruppe = 0;

// A close request by signal ends the program at once: no handler runs, nothing is written.
void BeendeSofort(int) {
    if (fehlerboxGruppe > 0)
        kill(-fehlerboxGruppe, SIGKILL);
    _exit(0);
}

// Xlib's own answer to a lost server is a cryptic line; this one says what happened.
int VerbindungVerloren(void*) {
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

// The text as the box gets it: readable (fehlerbox::Lesbar: a NUL would end the argument
// early), and at most fehlerbox::HoechstensBytes, cut before a UTF-8 sequence.
std::string FuerDieBox(const std::string& lesbar) {
    if (lesbar.size() <= fehlerbox::HoechstensBytes)
        return lesbar;
    std::size_t n = fehlerbox::HoechstensBytes;
    while (n > 0 && (static_cast<unsigned char>(lesbar[n]) & 0xC0) == 0x80)
        --n;
    return lesbar.substr(0, n) + "...";
}

// The whole text on stderr, however long, and wherever a NUL stood in it.
void SchreibeAufStderr(const std::string& lesbar) {
    std::fputs("Mahjong: ", stderr);
    std::fwrite(lesbar.data(), 1, lesbar.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Starts the box program; its process id, or -1 when it could not be started. It is started
// with exec rather than forked off this process: a fork of this process would share its
// display connection and copy its threads' locks (sound, SDL's own) in whatever state they
// were, and a box drawn over that connection could eat the game's events or die of a read
// the game's own handlers answer. The new program opens a connection of its own and starts
// with one thread. It leads a process group of its own, so that the box SDL shows from a
// child of it goes with it.
pid_t StarteBoxProgramm(const std::string& text) {
    std::string programm;
    try {
        programm = ProgrammVerzeichnis() + fehlerbox::Programm;
    } catch (const Fehler&) {
        return -1;
    }
    const std::string spiel = std::to_string(getpid());
    char* argumente[] = {programm.data(), const_cast<char*>(spiel.c_str()),
                         const_cast<char*>(text.c_str()), nullptr};

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t aktionen;
    if (posix_spawnattr_init(&attr) != 0)
        return -1;
    if (posix_spawn_file_actions_init(&aktionen) != 0) {
        posix_spawnattr_destroy(&attr);
        return -1;
    }
    // Signals as a fresh program has them, whatever this one blocks or handles; no input;
    // none of this program's descriptors but stdout and stderr.
    sigset_t signale;
    sigemptyset(&signale);
    posix_spawnattr_setsigmask(&attr, &signale);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGCHLD})
        sigaddset(&signale, signal);
    posix_spawnattr_setsigdefault(&attr, &signale);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(
        &attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&aktionen, STDERR_FILENO + 1);

    pid_t box = -1;
    if (posix_spawn(&box, programm.c_str(), &aktionen, &attr, argumente, environ) != 0)
        box = -1;
    posix_spawn_file_actions_destroy(&aktionen);
    posix_spawnattr_destroy(&attr);
    return box;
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
                    const std::function<void(const SDL_WindowEvent&)>& beiFensterereignis,
                    const std::function<std::int64_t()>& dahinter) {
    std::fflush(nullptr);
    const std::string lesbar = fehlerbox::Lesbar(textUtf8);
    const bool zuLang = lesbar.size() > fehlerbox::HoechstensBytes;
    const pid_t box = StarteBoxProgramm(FuerDieBox(lesbar));
    if (box < 0 || zuLang)
        SchreibeAufStderr(lesbar);
    if (box < 0)
        return;
    fehlerboxGruppe = box;
    // As a modal message box's own loop: the box program is asked after every event and at
    // least every BoxPruefMs, the window is answered, input is dropped, and the timers behind
    // the box tick on their deadlines.
    std::int64_t frist = dahinter ? dahinter() : -1;
    // Until the box program's own status is known, the text counts as not shown.
    int status = -1;
    for (;;) {
        // Seen before it is reaped: while it is a zombie its process id, and so its group's,
        // cannot go to another process.
        siginfo_t info{};
        const int r = waitid(P_PID, static_cast<id_t>(box), &info, WEXITED | WNOHANG | WNOWAIT);
        if (r < 0 && errno != EINTR)
            break;
        if (r == 0 && info.si_pid == box) {
            // Whatever ended the box program, a SIGKILL included, takes its group along: the
            // box SDL draws from a child of it would otherwise stay on screen with no one to
            // answer it.
            kill(-box, SIGKILL);
            while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::int64_t warte = BoxPruefMs;
        if (frist >= 0) {
            const std::int64_t jetzt = static_cast<std::int64_t>(SDL_GetTicks64());
            if (frist <= jetzt) {
                frist = dahinter();
                continue;
            }
            warte = std::min(warte, frist - jetzt);
        }
        SDL_Event ev;
        if (!SDL_WaitEventTimeout(&ev, static_cast<int>(warte)))
            continue;
        if (ev.type == SDL_QUIT) {
            BeendeBeiVerlorenerAnzeige(fenster);
            BeendeSofort(0);
        }
        // Ctrl+Q on the game's window ends the game with the box, as closing the window does.
        if (ev.type == SDL_KEYDOWN && IstBeendenTaste(ev.key.keysym))
            BeendeSofort(0);
        if (ev.type == SDL_WINDOWEVENT)
            beiFensterereignis(ev.window);
    }
    fehlerboxGruppe = 0;
    if (!zuLang && (!WIFEXITED(status) || WEXITSTATUS(status) != fehlerbox::Weggeklickt))
        SchreibeAufStderr(lesbar);
}

}  // namespace platform
