#!/usr/bin/env python3
# The measurements behind bench/run: start-up, idle wake-ups, press-to-screen and memory of the
# real program beside the floor program (bench/boden), each on Xvfb servers of its own, plus the
# benchmark programs; prints one table. Python standard library only (and bench/schirm.py).
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from schirm import Schirm

TAKT = os.sysconf("SC_CLK_TCK")
# The 640x480 screen stands centred on the 1024x768 display of the whole-game run.
OX, OY = (1024 - 640) // 2, (768 - 480) // 2
# Screens and scalings of the press measurement: fitted (the default) on three screens, and the
# largest whole factor beside it on two of them.
KLICKS = (((1366, 768), "passend"), ((1920, 1080), "passend"), ((1920, 1080), "ganz"),
          ((3840, 2160), "passend"), ((3840, 2160), "ganz"))
# And of the whole screen changes: fitted and whole on the same screens.
WECHSEL = (((1920, 1080), "passend"), ((1920, 1080), "ganz"), ((3840, 2160), "passend"),
           ((3840, 2160), "ganz"))
# The part of a tile's face that nothing else on the board covers: neighbours' bodies, the
# shadows of higher tiles and the mark frame all stay nearer the edges.
FLECK_X, FLECK_Y = range(18, 32), range(12, 38)


def fehler(text):
    sys.exit("bench/run: " + text)


def last():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


class Spiel:
    """One run of the program on a private copy of its data, in that copy as working dir."""

    def __init__(self, bin_dir):
        self.arbeit = tempfile.mkdtemp(prefix="mahjong-messung-")
        for name in os.listdir(bin_dir):
            quelle = os.path.join(bin_dir, name)
            if os.path.isfile(quelle):
                shutil.copy2(quelle, self.arbeit)
        # The empty list, so that any score enters it and the name entry follows.
        with open(os.path.join(self.arbeit, "HISCORE.LST"), "wb") as f:
            f.write(b"---\r\n0\r\n00.00.00\r\n" * 10)
        self.prozess = None
        self.rusage = None

    def datei(self, name):
        return os.path.join(self.arbeit, name)

    def starte(self, klang="dummy", argumente=(), programm=None):
        """Starts the program (or another, such as the floor); returns ms from the exec to its
        first frame on screen as this side saw it, as the program's own line says (from its
        start time in /proc), and the CPU time it had used by then (10 ms grain). klang: the
        SDL audio driver, None for none set."""
        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("SDL_AUDIODRIVER", None)
        if klang is not None:
            env["SDL_AUDIODRIVER"] = klang
        anfang = time.monotonic()
        self.prozess = subprocess.Popen(
            [programm or self.datei("mahjong"), *argumente], cwd=self.arbeit, env=env,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        for zeile in self.prozess.stderr:
            if zeile.startswith(b"erstes-bild "):
                gesehen = (time.monotonic() - anfang) * 1000.0
                return gesehen, float(zeile.split()[1]), self.cpu_ticks() * 1000.0 / TAKT
        self.ende()
        fehler("the program ended before its first frame (built without MAHJONG_STARTZEIT?)")

    def cpu_ticks(self):
        with open(f"/proc/{self.prozess.pid}/stat") as f:
            felder = f.read().rsplit(")", 1)[1].split()
        return int(felder[11]) + int(felder[12])  # utime, stime

    def vmhwm_kib(self):
        with open(f"/proc/{self.prozess.pid}/status") as f:
            for zeile in f:
                if zeile.startswith("VmHWM:"):
                    return int(zeile.split()[1])
        return 0

    def pss_kib(self):
        with open(f"/proc/{self.prozess.pid}/smaps_rollup") as f:
            for zeile in f:
                if zeile.startswith("Pss:"):
                    return int(zeile.split()[1])
        return 0

    def rss_nach_art(self):
        """Resident KiB by what the mapping holds: each library and file by name, the heap,
        anonymous memory, shared memory."""
        arten = {}
        name = None
        with open(f"/proc/{self.prozess.pid}/smaps") as f:
            for zeile in f:
                teile = zeile.split()
                if teile and "-" in teile[0] and not teile[0].endswith(":"):
                    name = teile[5] if len(teile) > 5 else "[anonymous]"
                    if name.startswith("/SYSV") or "(deleted)" in zeile:
                        name = "[shared memory]"
                elif teile and teile[0] == "Rss:":
                    arten[name] = arten.get(name, 0) + int(teile[1])
        return arten

    def wecker(self):
        """Voluntary context switches of all the process's threads so far."""
        summe = 0
        for t in os.listdir(f"/proc/{self.prozess.pid}/task"):
            try:
                with open(f"/proc/{self.prozess.pid}/task/{t}/status") as f:
                    for zeile in f:
                        if zeile.startswith("voluntary_ctxt_switches:"):
                            summe += int(zeile.split()[1])
            except FileNotFoundError:
                pass  # a thread that ended meanwhile
        return summe

    def klicke(self, x, y, pause=0.3):
        subprocess.run(["xdotool", "mousemove", str(OX + x), str(OY + y), "click", "1"],
                       check=True)
        time.sleep(pause)

    def warte_ende(self, sekunden):
        """Waits for the program to end by itself; keeps its resource usage. False: it runs on."""
        frist = time.monotonic() + sekunden
        while self.rusage is None:
            pid, status, rusage = os.wait4(self.prozess.pid, os.WNOHANG)
            if pid:
                self.rusage = rusage
                self.prozess.returncode = status
            elif time.monotonic() > frist:
                return False
            else:
                time.sleep(0.02)
        return True

    def ende(self):
        """Ends the program as closing its window would, and removes the copy."""
        if self.prozess and self.rusage is None:
            self.prozess.send_signal(signal.SIGTERM)  # SDL turns it into a quit event
            if not self.warte_ende(5):
                self.prozess.kill()
                self.warte_ende(5)
        if self.prozess:
            self.prozess.stderr.close()
        shutil.rmtree(self.arbeit, ignore_errors=True)


def ruhe(spiel, sekunden=10.0):
    """Idle: % of one core and voluntary wake-ups per second, all threads, over the time."""
    vorher, w0, t0 = spiel.cpu_ticks(), spiel.wecker(), time.monotonic()
    time.sleep(sekunden)
    nachher, w1, t1 = spiel.cpu_ticks(), spiel.wecker(), time.monotonic()
    return (nachher - vorher) / TAKT / (t1 - t0) * 100.0, (w1 - w0) / (t1 - t0)


# --- Seeing the board: the places from the level file, the kinds from a screenshot.

def lies_level(pfad):
    """The occupied cells (layer 1..4, row, column) of a level file."""
    with open(pfad, "rb") as f:
        text = f.read().split(b"\x1a", 1)[0]
    zeilen = text.replace(b"\r\n", b"\r").split(b"\r")
    if zeilen and zeilen[-1] == b"":
        zeilen.pop()
    daten = [z for z in zeilen if not z.startswith(b";")]
    belegt = set()
    for i, z in enumerate(daten[:32]):
        for spalte, zeichen in enumerate(z[:14]):
            if zeichen != ord("0"):
                belegt.add((i // 8 + 1, i % 8, spalte))
    return belegt


def lies_bmp(pfad):
    """Width, height and rows (RGB bytes, top row first) of an uncompressed 24-bit BMP."""
    with open(pfad, "rb") as f:
        d = f.read()
    start = int.from_bytes(d[10:14], "little")
    breite = int.from_bytes(d[18:22], "little", signed=True)
    hoehe = int.from_bytes(d[22:26], "little", signed=True)
    if d[:2] != b"BM" or int.from_bytes(d[28:30], "little") != 24 or d[30:34] != bytes(4):
        fehler(f"{pfad}: not an uncompressed 24-bit BMP")
    schritt = (breite * 3 + 3) // 4 * 4
    zeilen = []
    for y in range(abs(hoehe)):
        quelle = y if hoehe < 0 else abs(hoehe) - 1 - y
        bgr = d[start + quelle * schritt:start + quelle * schritt + breite * 3]
        rgb = bytearray(len(bgr))
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        zeilen.append(bytes(rgb))
    return breite, abs(hoehe), zeilen


def bildschirm():
    """Width and rows (RGB bytes) of the whole display."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    teile = ppm.split(maxsplit=4)
    if teile[0] != b"P6" or teile[3] != b"255":
        fehler("unexpected screenshot format")
    breite, hoehe = int(teile[1]), int(teile[2])
    roh = teile[4]
    return breite, [roh[y * breite * 3:(y + 1) * breite * 3] for y in range(hoehe)]


def fleck(zeilen, x, y):
    return b"".join(zeilen[y + dy][(x + FLECK_X[0]) * 3:(x + FLECK_X[-1] + 1) * 3]
                    for dy in FLECK_Y)


def passen(a, b):
    return a == b or (36 <= a <= 39 and 36 <= b <= 39) or (40 <= a <= 43 and 40 <= b <= 43)


def gesicht(ebene, zeile, spalte):
    """Top-left corner of a tile's face on the screen area."""
    return 40 + 5 * (ebene - 1) + 40 * spalte, 65 - 5 * (ebene - 1) + 50 * zeile


class Brett:
    def __init__(self, level, steine):
        self.belegt = lies_level(level)
        breite, _, zeilen = lies_bmp(steine)
        self.faces = {fleck(zeilen, (art - 1) * 40, 0): art for art in range(1, breite // 40 + 1)}

    def oberste(self):
        oben = {}
        for ebene, zeile, spalte in sorted(self.belegt):
            oben[(zeile, spalte)] = ebene
        return [(e, z, s) for (z, s), e in oben.items()]

    def frei(self, ebene, zeile, spalte):
        return (spalte in (0, 13) or (ebene, zeile, spalte - 1) not in self.belegt or
                (ebene, zeile, spalte + 1) not in self.belegt)

    def paar(self):
        """Two free topmost tiles that match, as seen on the screen; the highest first."""
        _, zeilen = bildschirm()
        gesehen = []
        for stein in self.oberste():
            if self.frei(*stein):
                x, y = gesicht(*stein)
                art = self.faces.get(fleck(zeilen, OX + x, OY + y))
                if art:
                    gesehen.append((stein, art))
        paare = [(a[0][0] + b[0][0], a[0], b[0]) for i, a in enumerate(gesehen)
                 for b in gesehen[i + 1:] if passen(a[1], b[1])]
        if not paare:
            return None
        _, a, b = max(paare)
        return a, b

    def nimm(self, spiel, stein):
        x, y = gesicht(*stein)
        spiel.klicke(x + 20, y + 25, pause=0.15)


def tippe(spiel, text):
    """Types capital letters on the name entry screen's keyboard (keys 45 x 55)."""
    reihen = ((223, "QWERTZUIOP", (26, 78, 132, 184, 236, 290, 342, 393, 443, 494)),
              (290, "ASDFGHJKL", (56, 108, 160, 213, 265, 318, 371, 423, 472)),
              (358, "YXCVBNM", (30, 82, 135, 189, 240, 294, 346)))
    tasten = {b: (links + 22, oben + 27) for oben, buchstaben, linke in reihen
              for b, links in zip(buchstaben, linke)}
    for b in text:
        spiel.klicke(*tasten[b], pause=0.15)


def messe_partie(bin_dir, paare=6):
    """A whole game: title, layout 1, a few pairs, the end, the name entry, the high-score
    screen, quit. Idle CPU on the title screen and between presses; the peak RSS."""
    spiel = Spiel(bin_dir)
    try:
        spiel.starte(argumente=["--skalierung=ganz"])  # clicks at whole frame pixels
        time.sleep(2.5)  # the title's jingle plays out and the sound device is closed
        titel = ruhe(spiel)
        spiel.klicke(500, 430)  # title: start
        spiel.klicke(112, 105)  # chooser: layout 1
        brett = Brett(spiel.datei("level1.txt"), spiel.datei("steine1.bmp"))
        for _ in range(paare):
            paar = brett.paar()
            if not paar:
                fehler("no matching pair found on the screen")
            for stein in paar:
                brett.nimm(spiel, stein)
                brett.belegt.discard(stein)
            time.sleep(1.5)  # the animation plays out
        time.sleep(1.0)  # and the last cue
        partie = ruhe(spiel)
        spiel.klicke(520 + 50, 6 + 20)  # end hot spot: the score enters the empty list
        tippe(spiel, "MESSUNG")
        spiel.klicke(536 + 30, 400 + 30)  # name entry: OK
        spiel.klicke(536 + 40, 400 + 30)  # high-score screen: close
        hoechst = spiel.vmhwm_kib()
        spiel.klicke(8 + 100, 400 + 30, pause=0)  # title: quit
        if not spiel.warte_ende(10):
            fehler("the game did not end through its quit hot spot")
        # The kernel's high-water mark at the end of the process, as wait4 reports it.
        hoechst = max(hoechst, spiel.rusage.ru_maxrss)
        with open(spiel.datei("HISCORE.LST"), "rb") as f:
            erster = f.read().split(b"\r\n")[:2]
        if erster != [b"MESSUNG", str(100 * paare).encode()]:
            fehler(f"the scripted game went astray: HISCORE.LST begins with {erster}")
    finally:
        spiel.ende()
    return titel, partie, hoechst / 1024.0


class Xvfb:
    """A private X server of the given size on a display number it picks itself."""

    def __init__(self, breite, hoehe):
        lesen, schreiben = os.pipe()
        self.prozess = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", f"{breite}x{hoehe}x24",
             "-nolisten", "tcp", "-br"], pass_fds=(schreiben,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(schreiben)
        with os.fdopen(lesen) as f:
            nummer = f.readline().strip()
        if not nummer:
            self.ende()
            fehler(f"Xvfb {breite}x{hoehe} did not start")
        self.alt = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = ":" + nummer

    def ende(self):
        self.prozess.terminate()
        self.prozess.wait()
        if getattr(self, "alt", None):
            os.environ["DISPLAY"] = self.alt

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.ende()


def boden_starten(spiel, boden):
    return spiel.starte(argumente=[spiel.datei("titelbild.bmp")], programm=boden)


def messe_start(bin_dir, boden, runden=7):
    """Interleaved rounds of the game with SDL_AUDIODRIVER unset, the game with the dummy
    driver, the same at the largest whole factor, and the floor; ms from the spawn to the first
    frame, as this side saw it."""
    zeiten = {"ohne": [], "dummy": [], "ganz": [], "boden": []}
    for _ in range(runden):
        for art in zeiten:
            spiel = Spiel(bin_dir)
            try:
                if art == "boden":
                    g, _, _ = boden_starten(spiel, boden)
                else:
                    g, _, _ = spiel.starte(
                        klang=None if art == "ohne" else "dummy",
                        argumente=["--skalierung=ganz"] if art == "ganz" else ())
                zeiten[art].append(g)
            finally:
                spiel.ende()
            time.sleep(0.2)
    return {art: statistics.median(z) for art, z in zeiten.items()}, zeiten


def messe_speicher(bin_dir, boden, runden=3):
    """Peak RSS and PSS 5 s after the first frame, game and floor in turn; the resident memory
    of one run of each by what holds it."""
    werte = {"spiel": [], "boden": []}
    arten = {}
    for _ in range(runden):
        for art in werte:
            spiel = Spiel(bin_dir)
            try:
                if art == "boden":
                    boden_starten(spiel, boden)
                else:
                    spiel.starte()
                time.sleep(5)
                werte[art].append((spiel.vmhwm_kib() / 1024.0, spiel.pss_kib() / 1024.0))
                arten[art] = spiel.rss_nach_art()
            finally:
                spiel.ende()
    median = {art: (statistics.median(w[0] for w in v), statistics.median(w[1] for w in v))
              for art, v in werte.items()}
    return median, arten


def platz(breite, hoehe, skalierung):
    """Where the frame should stand on a display of that size: (x, y, width, height). Fitted:
    the limiting side filled, the other keeping 4:3 (halves rounded up), centred; a whole factor
    (ganz: the largest that fits) centred."""
    if skalierung == "passend":
        if breite * 480 <= hoehe * 640:
            b, h = breite, (breite * 480 + 320) // 640
        else:
            b, h = (hoehe * 640 + 240) // 480, hoehe
    else:
        n = max(1, min(breite // 640, hoehe // 480)) if skalierung == "ganz" else int(skalierung)
        b, h = 640 * n, 480 * n
    return (breite - b) // 2, (hoehe - h) // 2, b, h


def rahmen(schirm):
    """Where the game's frame stands on the screen, (x, y, width, height): the rows that are not
    black, and in the middle one the columns that are not (the title picture fills its frame
    and has no black edge)."""
    daten, zeile = schirm.ganz()
    schwarz = bytes(zeile)
    reihen = [y for y in range(schirm.hoehe) if daten[y * zeile:(y + 1) * zeile] != schwarz]
    if not reihen:
        return None
    mitte = daten[(reihen[0] + reihen[-1]) // 2 * zeile:]
    spalten = [x for x in range(schirm.breite) if mitte[4 * x:4 * x + 3] != b"\0\0\0"]
    return spalten[0], reihen[0], spalten[-1] - spalten[0] + 1, reihen[-1] - reihen[0] + 1


class Lage:
    """The frame's place on the screen, and the screen pixels of frame points: the game maps a
    screen pixel p back to frame pixel floor((p - x) * 640 / width)."""

    def __init__(self, x, y, b, h):
        self.x, self.y, self.b, self.h = x, y, b, h

    def punkt(self, fx, fy):
        """The middle screen pixel of frame pixel (fx, fy)."""
        erster = lambda c, z, laenge: -(-c * z // laenge)
        mx = (erster(fx, self.b, 640) + erster(fx + 1, self.b, 640) - 1) // 2
        my = (erster(fy, self.h, 480) + erster(fy + 1, self.h, 480) - 1) // 2
        return self.x + mx, self.y + my

    def kasten(self, fx, fy, seite=64):
        """A seite x seite box of screen pixels centred on frame point (fx, fy)."""
        return (self.x + fx * self.b // 640 - seite // 2, self.y + fy * self.h // 480 - seite // 2,
                seite, seite)


def starte_mit_rahmen(spiel, schirm, breite, hoehe, skalierung):
    """Starts the game with --skalierung=skalierung and waits for its title; the frame's place,
    or None when it does not stand where it should."""
    spiel.starte(argumente=[f"--skalierung={skalierung}"])
    time.sleep(1.0)
    lage = rahmen(schirm)
    soll = platz(breite, hoehe, skalierung)
    return Lage(*soll) if lage == soll else None


def messe_klick(bin_dir, breite, hoehe, skalierung, klicks=31):
    """On a fresh screen: the game with --skalierung=skalierung, title, layout 1, then presses
    on a free tile (marking and unmarking it in turn); ms from the press to the first change of
    the tile's pixels on the screen (where the mark's edge crosses the middle of the face).
    Returns (the frame's width on the screen, the times)."""
    with Xvfb(breite, hoehe):
        schirm = Schirm()
        spiel = Spiel(bin_dir)
        try:
            lage = starte_mit_rahmen(spiel, schirm, breite, hoehe, skalierung)
            if not lage:
                fehler(f"{breite}x{hoehe}, --skalierung={skalierung}: the frame is not at "
                       f"{platz(breite, hoehe, skalierung)} but at {rahmen(schirm)}")
            schirm.klick(*lage.punkt(505, 430))  # title: start
            time.sleep(0.5)
            schirm.klick(*lage.punkt(112, 105))  # chooser: layout 1
            time.sleep(0.8)
            # A free tile (leftmost column) and a blocked one: pressed in turn they mark the
            # free tile and take the mark away again ("Nein"), so each press changes the free
            # tile's pixels.
            brett = Brett(spiel.datei("level1.txt"), spiel.datei("steine1.bmp"))
            oberste = sorted(brett.oberste(), key=lambda t: (t[2], t[1]))
            frei = oberste[0]
            blockiert = next(t for t in oberste if not brett.frei(*t))
            x, y = gesicht(*frei)
            # A fixed 64x64 box of screen pixels over the mark's left edge at the middle of the
            # face, as the peer comparison reads a 64x64 box: the same cost to read at every
            # factor. Reading the whole tile instead (178 KB a poll at factor 4) kept the
            # single-threaded X server busy, and the game's update queued behind those reads.
            kasten = lage.kasten(x + 2, y + 24)
            zeiten = []
            for i in range(klicks):
                tx, ty = gesicht(*(frei if i % 2 == 0 else blockiert))
                schirm.zeige_auf(*lage.punkt(tx + 20, ty + 25))
                time.sleep(0.1)
                t = schirm.klick_bis_anders(*kasten)
                if t is None:
                    fehler(f"{breite}x{hoehe}, --skalierung={skalierung}: a press changed nothing")
                zeiten.append(t)
                time.sleep(0.35)
        finally:
            spiel.ende()
            schirm.schliesse()
    return lage.b, zeiten


def messe_wechsel(bin_dir, breite, hoehe, skalierung, runden=7):
    """On a fresh screen: the game with --skalierung=skalierung going round title, chooser
    (start), board of layout 1 and title again (the end hot spot, no points), each a new whole
    screen; ms from the press to the change of a 64x64 box at the frame's bottom-right corner,
    the last part of the frame drawn and sent."""
    with Xvfb(breite, hoehe):
        schirm = Schirm()
        spiel = Spiel(bin_dir)
        try:
            lage = starte_mit_rahmen(spiel, schirm, breite, hoehe, skalierung)
            if not lage:
                fehler(f"{breite}x{hoehe}, --skalierung={skalierung}: the frame is not at "
                       f"{platz(breite, hoehe, skalierung)} but at {rahmen(schirm)}")
            kasten = lage.kasten(640 - 32, 480 - 32)
            zeiten = []
            for _ in range(runden):
                for wo in ((505, 430), (112, 105), (570, 26)):  # start, layout 1, end
                    schirm.zeige_auf(*lage.punkt(*wo))
                    time.sleep(0.1)
                    t = schirm.klick_bis_anders(*kasten)
                    if t is None:
                        fehler(f"{breite}x{hoehe}, --skalierung={skalierung}: the press at {wo} "
                               "did not change the screen's corner")
                    zeiten.append(t)
                    time.sleep(0.4)
        finally:
            spiel.ende()
            schirm.schliesse()
    return zeiten


def benchmark(bau, name, env=None):
    programm = os.path.join(bau, "bench", "bench_" + name)
    ausgabe = subprocess.run([programm, "--benchmark_format=json"], check=True,
                             capture_output=True, env=env)
    ergebnis = {}
    for b in json.loads(ausgabe.stdout)["benchmarks"]:
        if b.get("error_occurred"):
            fehler(f"{programm}: {b['name']}: {b.get('error_message')}")
        einheit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        b["ms"] = b["real_time"] * einheit
        ergebnis[b["name"].split("/")[0]] = b
    return ergebnis


def gruppe(name):
    """What a mapping of /proc/<pid>/smaps holds, in the words of the README."""
    if name in ("[heap]", "[anonymous]"):
        return "heap and anonymous memory (pictures, fonts' glyphs, SDL's and Xlib's state)"
    if name == "[shared memory]":
        return "X shared-memory window surface"
    if name.startswith("["):
        return "stacks and kernel pages (" + name + ")"
    if name.startswith("/usr/share/fonts") or name.endswith((".ttf", ".otf")):
        return "font files (mapped)"
    if "fontconfig" in name:
        return "fontconfig caches (mapped)"
    if name.endswith("/mahjong") or name.endswith("/boden"):
        return "the program file"
    if "/locale/" in name or name.endswith(".cache"):
        return "locale and other data files: " + os.path.basename(name)
    return os.path.basename(name).split(".so")[0]


def zeit(ms):
    if ms >= 100:
        return f"{ms:.0f} ms"
    if ms >= 1:
        return f"{ms:.1f} ms"
    if ms >= 0.001:
        return f"{ms * 1000:.1f} µs"
    return f"{ms * 1e6:.0f} ns"


def faktor(breite):
    """The frame's factor, from its width on the screen, as the table says it."""
    return f"factor {breite // 640}" if breite % 640 == 0 else f"factor {breite / 640:.4g}"


def zeile_speicher(zeile, speicher, schirm, ziel=True):
    """The peak-RSS row; ziel: held to the target (the 1024x768 row), else a figure."""
    v = speicher["spiel"][0] / speicher["boden"][0]
    zeile(f"Peak RSS (VmHWM) 5 s after the first frame, {schirm} Xvfb, fitted (the default); "
          "median of 3 runs each",
          f"{speicher['spiel'][0]:.1f} MiB (PSS {speicher['spiel'][1]:.1f}); floor "
          f"{speicher['boden'][0]:.1f} MiB (PSS {speicher['boden'][1]:.1f}): {v:.2f}×",
          "≤ 1.6× the floor" if ziel else "–", (v <= 1.6) if ziel else "figure only")


def main():
    # bench/run ends us with SIGTERM on an interrupt: unwind, so every program started is ended.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    bau = sys.argv[1]
    bin_dir = os.path.join(bau, "bin")
    zeilen = []

    def zeile(was, wert, ziel, gut):
        zeilen.append((was, wert, ziel, gut if isinstance(gut, str) else
                       ("pass" if gut else "FAIL")))

    boden = os.path.join(bau, "bench", "boden")
    last_vorher = last()
    with Xvfb(1024, 768):
        median, alle = messe_start(bin_dir, boden)
        for art, wie in (("ohne", "SDL_AUDIODRIVER unset"), ("dummy", "SDL_AUDIODRIVER=dummy")):
            v = median[art] / median["boden"]
            zeile(f"First frame: spawn to the title's first frame on a 1024×768 Xvfb, fitted "
                  f"(the default: 1024×768), {wie}; median of {len(alle[art])} rounds "
                  "interleaved with the floor",
                  f"{median[art]:.0f} ms (runs {min(alle[art]):.0f}–{max(alle[art]):.0f}); floor "
                  f"{median['boden']:.0f} ms: {v:.2f}×", "≤ 1.3× the floor", v <= 1.3)
        v = median["ganz"] / median["boden"]
        zeile("First frame as above, SDL_AUDIODRIVER=dummy, --skalierung=ganz (factor 1: the "
              "frame unscaled, the margins painted by the server), for comparison",
              f"{median['ganz']:.0f} ms (runs {min(alle['ganz']):.0f}–{max(alle['ganz']):.0f}); "
              f"floor {median['boden']:.0f} ms: {v:.2f}×", "–", "figure only")

        speicher, arten = messe_speicher(bin_dir, boden)
        zeile_speicher(zeile, speicher, "1024×768")

        titel, partie, hoechst = messe_partie(bin_dir)
        for wo, (cpu, wach) in (("title screen", titel), ("game between presses", partie)):
            zeile(f"Idle over 10 s, {wo} (SDL_AUDIODRIVER=dummy): voluntary wake-ups of all "
                  "threads; CPU", f"{wach:.1f} /s; {cpu:.2f} % of one core", "0 /s",
                  wach == 0)

        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)
        env["SDL_AUDIODRIVER"] = "dummy"
        anim = benchmark(bau, "animation", env)["BM_Trefferanimation"]
    with Xvfb(1920, 1080):
        zeile_speicher(zeile, messe_speicher(bin_dir, boden)[0], "1920×1080", ziel=False)
    kuerz, laeng = anim["min_ms"], anim["max_ms"]
    zeile("Match animation: matching press to the closing redraw on screen (real program, "
          "real loop and timer, X window on Xvfb; bench_animation, 10 pairs)",
          f"mean {anim['ms']:.0f} ms (pairs {kuerz:.0f}–{laeng:.0f} ms)",
          "1260 ms ± 60 ms", 1200 <= kuerz and laeng <= 1320)

    for (breite, hoehe), skalierung in KLICKS:
        b, zeiten = messe_klick(bin_dir, breite, hoehe, skalierung)
        m = statistics.median(zeiten)
        zeile(f"Press on a tile to its changed pixels on screen, {breite}×{hoehe} Xvfb, "
              f"--skalierung={skalierung} ({faktor(b)}; XTEST press, MIT-SHM reads of a 64×64 "
              "box over the mark's edge)",
              f"median {m:.2f} ms (presses {min(zeiten):.2f}–{max(zeiten):.2f} ms, "
              f"{len(zeiten)})", "≤ 1 ms", m <= 1.0)
    for (breite, hoehe), skalierung in WECHSEL:
        zeiten = messe_wechsel(bin_dir, breite, hoehe, skalierung)
        b = platz(breite, hoehe, skalierung)[2]
        zeile(f"Press to a new whole screen (title, chooser, board, title again) on screen, "
              f"{breite}×{hoehe} Xvfb, --skalierung={skalierung} ({faktor(b)}; to the change of "
              "a 64×64 box at the frame's bottom-right corner)",
              f"median {statistics.median(zeiten):.1f} ms ({min(zeiten):.1f}–"
              f"{max(zeiten):.1f} ms, {len(zeiten)} changes)", "–", "figure only")

    klang = benchmark(bau, "klang")
    zeile("A cue's request to its first bytes at the sound device (bench_klang, dummy driver): "
          "first cue after the device rested / device open",
          f"{zeit(klang['BM_KlangNachPause']['ms'])} / "
          f"{zeit(klang['BM_KlangGeraetOffen']['ms'])}", "–", "figure only")

    anzeige = benchmark(bau, "anzeige")
    zf, mc = anzeige["BM_ZeichneFeld"]["ms"], anzeige["BM_MemcpyGleicheMenge"]["ms"]
    zeile("`ZeichneFeld`, full board of 144 tiles with the mark, per redraw (bench_anzeige)",
          f"{zeit(zf)}; memcpy of the same bytes {zeit(mc)}: {zf / mc:.2f}×", "≤ 3× memcpy",
          zf <= 3 * mc)
    zeile("`ZeichneFeld` after a press that moves the mark between two tiles, only their places "
          "drawn again (bench_anzeige)", zeit(anzeige["BM_ZeichneFeldNachDruck"]["ms"]), "–",
          "figure only")
    tick = anzeige["BM_Timer1Timer"]["ms"]
    zeile("One animation tick `Timer1Timer` (bench_anzeige)", zeit(tick), "–", "figure only")

    transfer = benchmark(bau, "transfer")
    mc = transfer["BM_Memcpy"]["ms"]
    for name, op in (("BM_Kopieren", "copy"), ("BM_Und", "AND"), ("BM_Xor", "XOR")):
        t = transfer[name]["ms"]
        zeile(f"Rectangle transfer, {op}, whole 640×480 picture (bench_transfer)",
              f"{zeit(t)}; memcpy {zeit(mc)}: {t / mc:.2f}×", "≤ 2× memcpy", t <= 2 * mc)

    regeln = benchmark(bau, "regeln")
    fk, fkw = regeln["BM_FeldKlick"]["ms"], regeln["BM_FeldKlickWechsel"]["ms"]
    zeile("`FeldKlick` per call, full board (bench_regeln; marking / mark and unmark in turn)",
          f"{zeit(fk)} / {zeit(fkw)}", "–", "figure only")
    vs = regeln["BM_VerteileSteine"]["ms"]
    zeile("`VerteileSteine` per deal (bench_regeln)", zeit(vs), "–", "figure only")

    druck = benchmark(bau, "druck")["BM_DruckBisBild"]["ms"]
    zeile("Mouse press on the board to the composed frame, whole program on the headless "
          "backend (bench_druck; marks and unmarks in turn)", zeit(druck), "< 2 ms per press",
          druck < 2)

    sonder = benchmark(bau, "sonderdateien")

    def langsamste(praefix):
        return max((b["ms"], n[len(praefix):]) for n, b in sonder.items()
                   if n.startswith(praefix))

    (text, _), (bild, _) = langsamste("BM_Textdatei_"), langsamste("BM_Bild_")
    zeile("An odd thing in a data file's place (a pipe, /dev/zero, /dev/urandom, a directory, a "
          "text over 1 MiB) to its error, read as a text / as a picture; the slowest kind "
          "(bench_sonderdateien)", f"{zeit(text)} / {zeit(bild)}", "< 1 s",
          max(text, bild) < 1000)
    programm, welche = langsamste("BM_Programm_")
    faelle = sum(1 for n in sonder if n.startswith("BM_Programm_"))
    zeile("The same through the whole program on the headless backend, from the step that reads "
          "the file (start-up, a new game, the start hot spot, the high-score screen, the name "
          f"entry) to the error box; the slowest of {faelle} files and kinds, mean of 3 starts "
          "(bench_sonderdateien)", f"{zeit(programm)} ({welche})", "< 1 s", programm < 1000)
    kurz = sonder["BM_Liste_KurzerName"]["ms"]
    lang = sonder["BM_Liste_MillionZeichen"]["ms"]
    zeile("The high-score screen shown, its list read again, with a first name of a million "
          "characters / of three (bench_sonderdateien, 20 showings each)",
          f"{zeit(lang)} / {zeit(kurz)}: {lang - kurz:+.1f} ms", "< 100 ms more",
          lang - kurz < 100)

    zeile("Peak memory (VmHWM) of a whole game under Xvfb: start, layout 1, 6 pairs, end, "
          "name entry, high-score screen, quit", f"{hoechst:.1f} MiB", "< 30 MiB",
          hoechst < 30)

    with open("/proc/cpuinfo") as f:
        modell = next((z.split(":", 1)[1].strip() for z in f if z.startswith("model name")),
                      "unknown")
    datum = subprocess.run(["date"], capture_output=True, text=True).stdout.strip()
    kerne = subprocess.run(["nproc"], capture_output=True, text=True).stdout.strip()
    print(f"Measured {datum} on {kerne} × {modell}; load average {last_vorher} at the start, "
          f"{last()} at the end; RelWithDebInfo build with MAHJONG_STARTZEIT=ON.")
    print()
    print("| What | Measured | Target | Result |")
    print("|---|---|---|---|")
    for was, wert, ziel, gut in zeilen:
        print(f"| {was} | {wert} | {ziel} | {gut} |")
    print()
    print("Resident memory 5 s after the first frame, by what holds it (KiB; one run each):")
    print()
    print("| What | Game | Floor | Above the floor |")
    print("|---|---|---|---|")
    gruppen = {}
    for art, karte in arten.items():
        for name, kib in karte.items():
            g = gruppe(name)
            gruppen.setdefault(g, {"spiel": 0, "boden": 0})[art] += kib
    rest = {"spiel": 0, "boden": 0}
    for g, w in sorted(gruppen.items(), key=lambda e: e[1]["boden"] - e[1]["spiel"]):
        if abs(w["spiel"] - w["boden"]) >= 32:
            print(f"| {g} | {w['spiel']} | {w['boden']} | {w['spiel'] - w['boden']} |")
        else:
            rest = {art: rest[art] + w[art] for art in rest}
    print(f"| everything else (libraries both load: Xlib, xcb, sound and codec libraries, "
          f"...) | {rest['spiel']} | {rest['boden']} | "
          f"{rest['spiel'] - rest['boden']} |")
    summe = {art: sum(w[art] for w in gruppen.values()) for art in rest}
    print(f"| total resident | {summe['spiel']} | {summe['boden']} | "
          f"{summe['spiel'] - summe['boden']} |")
    sys.exit(0 if all(z[3] != "FAIL" for z in zeilen) else 1)


if __name__ == "__main__":
    main()
