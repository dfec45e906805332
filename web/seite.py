#!/usr/bin/env python3
# Lays out the publishable page (make web): the program, the data recoded for the wire, the
# page with the list of its files, the service worker and the web app manifest, all in one
# directory of relative addresses that any static host can serve under any path.
#
# The data: every 24-bit picture as lossless WebP (the page decodes it and writes the very BMP
# rows back into the program's file system), every cue as FLAC where that is smaller than the
# wave file gzip-compressed, the two fonts cut down to Windows-1252's characters (the text
# engine reads no hints), everything else as it is. The fonts are Liberation Sans, whose licence
# (SIL OFL 1.1) reserves the name "Liberation" for the original: the cut ones are renamed Mahjong
# Sans, in their name tables and their files, and the licence's text lies beside them in daten/,
# taken with the fonts' copyright from packaging/copyright; the game's own licence, COPYING,
# lies beside the page. Each file is named by its content, so a
# host may keep it for good and two builds never share a name. Group 0 is what the program reads
# before its title stands; group 1 follows once the title shows.
#
# Conversions are kept in a cache directory by the input's digest: a build, or a test that
# packs a second build with one file changed, converts only what changed.
#
# Aufruf: seite.py --quelle WEB_DIR --programm EMSCRIPTEN_OUT --daten DIR... --getragen DIR
#                  --schriften DIR --liste HISCORE.LST --symbole DIR --cache DIR --ziel DIR
import argparse
import base64
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

# What the program reads before its first frame (the screens are all made at start-up): the
# title picture, the score's digits, the help's bold font and the list; the other pictures the
# screens carry are asked for then but decoded only when their screen shows
# (web/Getragen.cpp), so they come later. Group 2 is
# what only the help screen and the tile-set chooser (which no press reaches) show: the sand and
# the second tile set, which the page fetches when the player presses the board's help hot
# spot; until then the program holds stand-ins of their size (web/Anschluss.cpp). Everything
# else, group 1, follows once the title shows.
GRUPPE0 = {"/spiel/titelbild.bmp", "/spiel/HISCORE.LST", "/schriften/MahjongSans-Bold.ttf",
           "/getragen/zahlen.bmp", "/getragen/zahlenmaske.bmp"}
GRUPPE2 = {"/spiel/sand.bmp", "/spiel/steine2.bmp"}
# The fonts keep the characters of Windows-1252, the code page of every text the game draws.
CP1252 = sorted({ord(bytes([b]).decode("cp1252")) for b in range(0x20, 0x100)
                 if b not in (0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D)})
# The cut fonts' name, and the Liberation Sans file each is cut from.
SCHRIFTEN = {"MahjongSans-Regular.ttf": "LiberationSans-Regular.ttf",
             "MahjongSans-Bold.ttf": "LiberationSans-Bold.ttf"}
FAMILIE = "Mahjong Sans"
KOMPRIMIERBAR = {".wasm", ".js", ".txt", ".lst", ".ttf", ".wav", ".bmp", ".html", ".webmanifest",
                 ".svg", ".json"}


def digest(daten):
    return hashlib.sha256(daten).digest()


def kurz(daten):
    return hashlib.sha256(daten).hexdigest()[:12]


def bmp_zu_ppm(daten):
    """The pixels of a plain 24-bit BMP as a binary PPM, or None for any other kind."""
    if daten[:2] != b"BM" or len(daten) < 54:
        return None
    anfang, = struct.unpack_from("<I", daten, 10)
    kopf, breite, hoehe, ebenen, tiefe, kompression = struct.unpack_from("<IiiHHI", daten, 14)
    if kopf < 40 or ebenen != 1 or tiefe != 24 or kompression != 0 or breite <= 0 or hoehe == 0:
        return None
    zeile = (breite * 3 + 3) // 4 * 4
    zeilen = []
    for y in range(abs(hoehe)):
        quelle = y if hoehe < 0 else abs(hoehe) - 1 - y
        bgr = daten[anfang + quelle * zeile: anfang + quelle * zeile + breite * 3]
        rgb = bytearray(bgr)
        rgb[0::3], rgb[2::3] = bgr[2::3], bgr[0::3]
        zeilen.append(bytes(rgb))
    return b"P6\n%d %d\n255\n" % (breite, abs(hoehe)) + b"".join(zeilen)


def webp(daten):
    ppm = bmp_zu_ppm(daten)
    if ppm is None:
        return None
    with tempfile.TemporaryDirectory() as tmp:
        ein, aus = Path(tmp, "bild.ppm"), Path(tmp, "bild.webp")
        ein.write_bytes(ppm)
        subprocess.run(["cwebp", "-quiet", "-lossless", "-z", "9", "-exact", "-metadata", "none",
                        str(ein), "-o", str(aus)], check=True)
        return aus.read_bytes()


def flac(daten):
    with tempfile.TemporaryDirectory() as tmp:
        ein, aus = Path(tmp, "klang.wav"), Path(tmp, "klang.flac")
        ein.write_bytes(daten)
        subprocess.run(["flac", "-s", "-8", "-f", "-o", str(aus), str(ein)], check=True)
        return aus.read_bytes()


def schrift(daten, pfad):
    with tempfile.TemporaryDirectory() as tmp:
        ein, aus = Path(tmp, "ein.ttf"), Path(tmp, "aus.ttf")
        ein.write_bytes(daten)
        # Debian's fontTools, whichever python runs this script.
        subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", str(ein),
                        "--output-file=" + str(aus),
                        "--unicodes=" + ",".join("U+%04X" % c for c in CP1252),
                        "--no-hinting", "--layout-features=kern", "--notdef-outline",
                        "--name-IDs=*", "--name-languages=*"],
                       check=True, stderr=subprocess.DEVNULL)
        subprocess.run(["/usr/bin/python3", __file__, "--umbenennen", str(aus),
                        Path(pfad).stem.split("-")[-1]], check=True)
        return aus.read_bytes()


def benenne_um(pfad, stil):
    """Gives the cut font the name Mahjong Sans wherever the name table names the font itself
    (family, full, PostScript and unique names, each platform's records); the copyright,
    trademark and licence records stay as they are, and the description says what was cut."""
    from fontTools.ttLib import TTFont
    font = TTFont(pfad)
    tabelle = font["name"]
    version = tabelle.getDebugName(5) or ""
    ps = FAMILIE.replace(" ", "") + "-" + stil
    neu = {1: FAMILIE, 3: "%s %s %s" % (FAMILIE, stil, version), 6: ps, 16: FAMILIE,
           4: FAMILIE if stil == "Regular" else "%s %s" % (FAMILIE, stil),
           18: FAMILIE, 20: ps, 21: FAMILIE, 25: FAMILIE.replace(" ", "")}
    beschreibung = ("Liberation Sans, cut down to the characters of Windows-1252 for the browser "
                    "build of Mahjong and renamed, as its Reserved Font Name asks.")
    for eintrag in tabelle.names:
        if eintrag.nameID in neu:
            eintrag.string = neu[eintrag.nameID]
        elif eintrag.nameID == 10:
            eintrag.string = beschreibung
    font.save(pfad)


def deb822(text):
    """The paragraphs of a Debian control-style file as dicts of field to value, a continued
    value's lines joined by newlines with its " ." lines made empty."""
    absaetze = []
    for block in text.split("\n\n"):
        absatz, name = {}, None
        for zeile in block.splitlines():
            if zeile.startswith((" ", "\t")) and name:
                zeile = zeile.strip()
                absatz[name] += "\n" + ("" if zeile == "." else zeile)
            elif ":" in zeile:
                name, _, wert = zeile.partition(":")
                absatz[name] = wert.strip()
        if absatz:
            absaetze.append(absatz)
    return absaetze


def lizenztext(copyright_datei):
    """The OFL's text for the cut fonts: what they are, their copyright lines and the licence,
    as packaging/copyright states them."""
    absaetze = deb822(Path(copyright_datei).read_text(encoding="utf-8"))
    fonts = next(a for a in absaetze if "MahjongSans" in a.get("Files", ""))
    lizenz = fonts["License"].strip()
    text = next(a["License"] for a in absaetze
                if "Files" not in a and a.get("License", "").startswith(lizenz + "\n"))
    kopf = ["%s (MahjongSans-Regular.*.ttf, MahjongSans-Bold.*.ttf in this directory) is "
            "Liberation Sans 2," % FAMILIE,
            "cut down to the characters of Windows-1252 and renamed, as its Reserved Font Name "
            "asks.", ""]
    kopf += ["Copyright (c) " + z.strip() for z in fonts["Copyright"].splitlines() if z.strip()]
    return "\n".join(kopf) + "\n\n" + text.partition("\n")[2].strip("\n") + "\n"


# A script of the page's own (web/seite/NAME.js), as index.html names it.
SKRIPT = re.compile(r'<script src="seite/([A-Za-z0-9_]+\.js)"></script>\n')
# Where the list of the build's files goes, as clang-format leaves the loader's line.
INHALT_MARKE = "/*INHALT*/ null"
# What would end or bend an inline script early in the HTML parser.
NICHT_INLINE = re.compile(r"</script|<script|<!--", re.IGNORECASE)


def mit_skripten(quelle):
    """index.html with its scripts (web/seite/*.js, in the order it names them) put in as one
    inline script, each script's names seen by those after it and none in the page's global
    scope, which the program's JavaScript shares. Every file in web/seite/ must be named."""
    seite = Path(quelle, "index.html").read_text(encoding="utf-8")
    namen = SKRIPT.findall(seite)
    vorhanden = sorted(p.name for p in Path(quelle, "seite").glob("*.js"))
    if not namen or sorted(namen) != vorhanden or len(set(namen)) != len(namen):
        sys.exit("seite.py: index.html names the scripts %s, web/seite/ holds %s"
                 % (namen, vorhanden))
    teile = []
    for name in namen:
        text = Path(quelle, "seite", name).read_text(encoding="utf-8")
        if NICHT_INLINE.search(text):
            sys.exit("seite.py: seite/%s holds %r, which cannot stand in an inline script"
                     % (name, NICHT_INLINE.search(text).group(0)))
        # Lines that are comments alone stay in the sources: every visit would fetch them.
        teile.append("\n".join(z for z in text.split("\n") if not z.lstrip().startswith("//")))
    skript = "<script>\n(() => {\n" + "\n".join(teile) + "})();\n</script>\n"
    erste = SKRIPT.search(seite)
    return seite[:erste.start()] + skript + SKRIPT.sub("", seite[erste.start():])


def gz_groesse(daten):
    return len(gzip.compress(daten, 9, mtime=0))


def wandle(pfad, daten, cache):
    """(what goes on the wire, its suffix, how the page takes it: 'bild' or 'roh')."""
    endung = Path(pfad).suffix.lower()
    art = {".bmp": "bild", ".wav": "klang", ".ttf": "schrift"}.get(endung)
    if art is None:
        return daten, endung, "roh"
    # A font's name comes from its place in the program's file system.
    schluessel = art.encode() + (pfad.encode() if art == "schrift" else b"") + daten
    eintrag = Path(cache, hashlib.sha256(schluessel).hexdigest())
    if eintrag.exists():
        gespeichert = eintrag.read_bytes()
        endung_neu, _, inhalt = gespeichert.partition(b"\n")
        endung_neu = endung_neu.decode()
    else:
        if art == "bild":
            inhalt = webp(daten)
            endung_neu = ".webp" if inhalt is not None else endung
        elif art == "klang":
            inhalt = flac(daten)
            endung_neu = ".flac"
            if len(inhalt) >= gz_groesse(daten):
                inhalt, endung_neu = None, endung
        else:
            inhalt, endung_neu = schrift(daten, pfad), ".ttf"
        if inhalt is None:
            inhalt = daten
        Path(cache).mkdir(parents=True, exist_ok=True)
        tmp = eintrag.with_suffix(".neu")
        tmp.write_bytes(endung_neu.encode() + b"\n" + inhalt)
        os.replace(tmp, eintrag)
    return inhalt, endung_neu, "bild" if endung_neu == ".webp" else "roh"


def schreibe(ziel, name, daten, gz=True):
    pfad = Path(ziel, name)
    pfad.parent.mkdir(parents=True, exist_ok=True)
    pfad.write_bytes(daten)
    # A gzip twin where it saves something; web/server.py sends it, a static host may ignore it.
    if gz and pfad.suffix.lower() in KOMPRIMIERBAR:
        gepackt = gzip.compress(daten, 9, mtime=0)
        if len(gepackt) < len(daten) * 0.9:
            Path(str(pfad) + ".gz").write_bytes(gepackt)


def main():
    if sys.argv[1:2] == ["--umbenennen"]:
        return benenne_um(sys.argv[2], sys.argv[3])
    a = argparse.ArgumentParser()
    a.add_argument("--quelle", required=True)
    a.add_argument("--programm", required=True)
    a.add_argument("--daten", required=True)
    a.add_argument("--getragen", required=True)
    a.add_argument("--schriften", required=True)
    a.add_argument("--liste", required=True)
    a.add_argument("--symbole", required=True)
    a.add_argument("--cache", required=True)
    a.add_argument("--ziel", required=True)
    args = a.parse_args()

    eingaben = []  # (path in the program's file system, bytes)
    for d in sorted(Path(args.daten).iterdir()):
        n = d.name
        if d.is_file() and (n.lower().endswith((".bmp", ".wav")) or
                            (n.startswith("level") and n.endswith(".txt"))):
            if n.lower() == "symbol.bmp":
                continue  # the desktop window's icon; the page has its manifest's
            eingaben.append(("/spiel/" + n, d.read_bytes()))
    eingaben.append(("/spiel/HISCORE.LST", Path(args.liste).read_bytes()))
    for d in sorted(Path(args.getragen).glob("*.bmp")):
        eingaben.append(("/getragen/" + d.name, d.read_bytes()))
    for n, original in SCHRIFTEN.items():
        eingaben.append(("/schriften/" + n, Path(args.schriften, original).read_bytes()))

    ziel = Path(args.ziel)
    if ziel.exists():
        shutil.rmtree(ziel)
    ziel.mkdir(parents=True)

    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        gewandelt = list(pool.map(lambda e: wandle(e[0], e[1], args.cache), eingaben))

    vorrat = []  # (url, bytes) of everything the worker keeps
    dateien = []
    for (pfad, _), (inhalt, endung, art) in zip(eingaben, gewandelt):
        stamm = Path(pfad).stem
        url = "daten/%s.%s%s" % (stamm, kurz(inhalt), endung)
        schreibe(ziel, url, inhalt)
        vorrat.append((url, inhalt))
        gruppe = 0 if pfad in GRUPPE0 else 2 if pfad in GRUPPE2 else 1
        eintrag = {"pfad": pfad, "url": url, "art": art, "gruppe": gruppe, "bytes": len(inhalt)}
        if art == "bild":
            eintrag["breite"], hoehe = struct.unpack_from("<ii", dict(eingaben)[pfad], 18)
            eintrag["hoehe"] = abs(hoehe)
        dateien.append(eintrag)

    # The licences, outside the worker's list: the game plays without them.
    wurzel = Path(args.quelle).resolve().parent
    schreibe(ziel, "daten/OFL-1.1.txt",
             lizenztext(wurzel / "packaging" / "copyright").encode("utf-8"), gz=False)
    schreibe(ziel, "COPYING", (wurzel / "COPYING").read_bytes(), gz=False)

    programm = {}
    for endung in ("wasm", "js"):
        inhalt = Path(args.programm, "mahjong." + endung).read_bytes()
        url = "mahjong.%s.%s" % (kurz(inhalt), endung)
        schreibe(ziel, url, inhalt)
        vorrat.append((url, inhalt))
        programm[endung] = url

    # The manifest and its icons are named by their content too, the manifest naming the
    # icons of its own build.
    quelle = Path(args.quelle)
    manifest = (quelle / "manifest.webmanifest").read_text(encoding="utf-8")
    symbol_192 = ""
    for d in sorted(Path(args.symbole).glob("*.png")):
        inhalt = d.read_bytes()
        url = "symbole/%s.%s.png" % (d.stem, kurz(inhalt))
        schreibe(ziel, url, inhalt, gz=False)
        vorrat.append((url, inhalt))
        manifest = manifest.replace('"symbole/%s"' % d.name, '"%s"' % url)
        if d.name == "mahjong-192.png":
            symbol_192 = url  # also the page's icon for a home screen that reads no manifest
    manifest = manifest.encode("utf-8")
    manifest_url = "manifest.%s.webmanifest" % kurz(manifest)
    schreibe(ziel, manifest_url, manifest)
    vorrat.append((manifest_url, manifest))

    # The build's key: over every file the page uses, the page's and the worker's own text and
    # the list the page gets (the files' places and groups).
    h = hashlib.sha256()
    for url, inhalt in sorted(vorrat):
        h.update(url.encode() + b"\0" + digest(inhalt))
    vorlage = mit_skripten(quelle)
    h.update(vorlage.encode("utf-8"))
    h.update((quelle / "sw.js").read_bytes())
    h.update(json.dumps([programm, dateien], sort_keys=True).encode())
    schluessel = h.hexdigest()[:16]

    inhalt = {"schluessel": schluessel, "programm": programm, "dateien": dateien}
    # The list goes where the loader (web/seite/Lader.js) sets its INHALT.
    if vorlage.count(INHALT_MARKE) != 1:
        sys.exit("seite.py: the page's scripts set INHALT from %r %d times, not once"
                 % (INHALT_MARKE, vorlage.count(INHALT_MARKE)))
    seite = vorlage.replace(INHALT_MARKE, json.dumps(inhalt, separators=(",", ":")))
    seite = seite.replace("MANIFEST.webmanifest", manifest_url)
    seite = seite.replace('"symbole/mahjong-192.png"', '"%s"' % symbol_192)
    seite = seite.encode("utf-8")
    schreibe(ziel, "index.html", seite)
    vorrat.append(("./", seite))

    worker = (quelle / "sw.js").read_text(encoding="utf-8")
    liste = [{"url": u, "sha256": base64.b64encode(digest(i)).decode()} for u, i in vorrat]
    worker = worker.replace('"/*SCHLUESSEL*/"', json.dumps(schluessel))
    worker = worker.replace("/*VORRAT*/[]", json.dumps(liste, separators=(",", ":")))
    schreibe(ziel, "sw.js", worker.encode("utf-8"))

    vorne = sum(d["bytes"] for d in dateien if d["gruppe"] == 0)
    print("seite.py: %s, %d files, group 0 %.2f MB of data" % (schluessel, len(vorrat), vorne / 1e6))


if __name__ == "__main__":
    sys.exit(main())
