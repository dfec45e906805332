#!/usr/bin/env python3
# The measurements behind bench/run: start-up, idle load and peak memory of the real program on
# the X display that bench/run has started, plus the benchmark programs; prints one table.
# Python standard library only.
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TAKT = os.sysconf("SC_CLK_TCK")
# The 640x480 screen stands centred on the 1024x768 display that bench/run starts.
OX, OY = (1024 - 640) // 2, (768 - 480) // 2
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

    def starte(self):
        """Starts the program; returns ms from the exec to its first frame on screen as this
        side saw it, as the program's own line says (from its start time in /proc), and the
        CPU time it had used by then (10 ms grain)."""
        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)
        env["SDL_AUDIODRIVER"] = "dummy"
        anfang = time.monotonic()
        self.prozess = subprocess.Popen(
            [self.datei("mahjong")], cwd=self.arbeit, env=env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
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


def cpu_prozent(spiel, sekunden=10.0):
    vorher, t0 = spiel.cpu_ticks(), time.monotonic()
    time.sleep(sekunden)
    nachher, t1 = spiel.cpu_ticks(), time.monotonic()
    return (nachher - vorher) / TAKT / (t1 - t0) * 100.0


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
        spiel.starte()
        time.sleep(1.0)
        titel = cpu_prozent(spiel)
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
        partie = cpu_prozent(spiel)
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


def messe_start(bin_dir, laeufe=10):
    gesehen, eigen, cpu = [], [], []
    for _ in range(laeufe):
        spiel = Spiel(bin_dir)
        try:
            g, e, c = spiel.starte()
            gesehen.append(g)
            eigen.append(e)
            cpu.append(c)
        finally:
            spiel.ende()
        time.sleep(0.3)
    return (statistics.median(gesehen), min(gesehen), max(gesehen), statistics.median(eigen),
            statistics.median(cpu))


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


def zeit(ms):
    if ms >= 100:
        return f"{ms:.0f} ms"
    if ms >= 1:
        return f"{ms:.1f} ms"
    if ms >= 0.001:
        return f"{ms * 1000:.1f} µs"
    return f"{ms * 1e6:.0f} ns"


def main():
    # bench/run ends us with SIGTERM on an interrupt: unwind, so every program started is ended.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    bau = sys.argv[1]
    bin_dir = os.path.join(bau, "bin")
    zeilen = []

    def zeile(was, wert, ziel, gut):
        zeilen.append((was, wert, ziel, gut if isinstance(gut, str) else
                       ("pass" if gut else "FAIL")))

    last_vorher = last()
    median, kurz, lang, eigen, cpu = messe_start(bin_dir)
    zeile("Start-up: exec to the first presented frame of the title screen under Xvfb, "
          "median of 10 runs",
          f"{median:.0f} ms (runs {kurz:.0f}–{lang:.0f} ms; the program's own figure "
          f"{eigen:.0f} ms; CPU used by then {cpu:.0f} ms)", "< 150 ms", median < 150)

    titel, partie, speicher = messe_partie(bin_dir)
    zeile("Idle CPU over 10 s, title screen", f"{titel:.2f} % of one core", "< 1 %", titel < 1)
    zeile("Idle CPU over 10 s, game between presses", f"{partie:.2f} % of one core", "< 1 %",
          partie < 1)

    env = dict(os.environ)
    env.pop("SDL_VIDEODRIVER", None)
    env["SDL_AUDIODRIVER"] = "dummy"
    anim = benchmark(bau, "animation", env)["BM_Trefferanimation"]
    kuerz, laeng = anim["min_ms"], anim["max_ms"]
    zeile("Match animation: matching press to the closing redraw on screen (real program, "
          "real loop and timer, X window on Xvfb; bench_animation, 10 pairs)",
          f"mean {anim['ms']:.0f} ms (pairs {kuerz:.0f}–{laeng:.0f} ms)",
          "1260 ms ± 60 ms", 1200 <= kuerz and laeng <= 1320)

    anzeige = benchmark(bau, "anzeige")
    zf, mc = anzeige["BM_ZeichneFeld"]["ms"], anzeige["BM_MemcpyGleicheMenge"]["ms"]
    zeile("`ZeichneFeld`, full board of 144 tiles with the mark, per redraw (bench_anzeige)",
          f"{zeit(zf)}; memcpy of the same bytes {zeit(mc)}: {zf / mc:.2f}×", "≤ 3× memcpy",
          zf <= 3 * mc)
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

    zeile("Peak memory (VmHWM) of a whole game under Xvfb: start, layout 1, 6 pairs, end, "
          "name entry, high-score screen, quit", f"{speicher:.1f} MiB", "< 30 MiB",
          speicher < 30)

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
    sys.exit(0 if all(z[3] != "FAIL" for z in zeilen) else 1)


if __name__ == "__main__":
    main()
