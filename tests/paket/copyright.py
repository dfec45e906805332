#!/usr/bin/python3
# The package's copyright file read as Debian's machine-readable format (python3-debian, strict):
# every licence a paragraph names is stated once, every stated one is named, the project's own
# is GPL-3+ with the root's COPYING its text, the metainfo states the same licences as this file
# gives the project and the metainfo itself, and the licences the pictures carry are those of
# the fonts the art generator really asks for. For that the generator runs once per picture
# kind with fontconfig's match log on: each font it is given, looked up in the Debian package
# that holds it and that package's own copyright file, must appear with its licence on the
# pictures of that kind and on no other, and a kind drawn without fonts carries the project's
# licence alone. The browser build's cut fonts carry Liberation Sans's licence.
# Usage: copyright.py <copyright file> <kunst binary> <levels dir>
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from debian import copyright as dep5

QUELLE = Path(__file__).resolve().parents[2]
FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
# Short names the font packages spell otherwise than SPDX and this file do.
GLEICH = {"sil-ofl-1.1": "ofl-1.1"}

fehler = []


def namen(ausdruck):
    """The licence names of a License expression, lower case ('A or B, and C' -> {a, b, c})."""
    teile = re.split(r",?\s+(?:and|or)\s+", ausdruck.strip())
    return {GLEICH.get(t.strip().lower(), t.strip().lower()) for t in teile if t.strip()}


def lies(pfad):
    with open(pfad, encoding="utf-8") as f:
        return dep5.Copyright(f, strict=True)


def pruefe_aufbau(k):
    if k.header.format != FORMAT:
        fehler.append("Format is %r, not %s" % (k.header.format, FORMAT))
    eigene = {}
    for p in k.all_license_paragraphs():
        name = p.license.synopsis.strip().lower()
        if name in eigene:
            fehler.append("licence %r stated twice" % name)
        if not p.license.text.strip():
            fehler.append("licence %r has no text" % name)
        eigene[name] = p.license.text
    benutzt = set()
    for p in k.all_files_paragraphs():
        if not p.copyright or not p.copyright.strip():
            fehler.append("%s: no Copyright" % " ".join(p.files))
        benutzt |= namen(p.license.synopsis)
    for name in sorted(benutzt - eigene.keys()):
        fehler.append("licence %r named but not stated" % name)
    for name in sorted(eigene.keys() - benutzt):
        fehler.append("licence %r stated but named by no Files paragraph" % name)
    alles = k.find_files_paragraph("game/Spiel.cpp")
    if alles is None or alles.files != ("*",) or namen(alles.license.synopsis) != {"gpl-3+"}:
        fehler.append("the source tree as a whole is not GPL-3+ (Files: *)")
    if "/usr/share/common-licenses/GPL-3" not in eigene.get("gpl-3+", ""):
        fehler.append("GPL-3+ does not point to /usr/share/common-licenses/GPL-3")
    # The metainfo states the same licences: the project's, and its own as metadata_license.
    metainfo = ET.parse(QUELLE / "packaging/mahjong.metainfo.xml.in").getroot()
    spdx = {"GPL-3.0-or-later": "gpl-3+"}
    projekt = metainfo.findtext("project_license")
    if spdx.get(projekt) != "gpl-3+":
        fehler.append("the metainfo's project_license %r is not the GPL-3+ of Files: *" % projekt)
    for pfad in ("packaging/mahjong.metainfo.xml.in", "usr/share/metainfo/mahjong.metainfo.xml"):
        p = k.find_files_paragraph(pfad)
        eigen = metainfo.findtext("metadata_license").lower()
        if p is None or namen(p.license.synopsis) != {eigen}:
            fehler.append("%s is not under its metadata_license %s" % (pfad, eigen))
    gpl = Path("/usr/share/common-licenses/GPL-3").read_bytes()
    if (QUELLE / "COPYING").read_bytes() != gpl:
        fehler.append("COPYING at the root is not the text of the GPL version 3")


def font_lizenzen(datei):
    """(Debian package, licence names) of an installed font file."""
    paket = subprocess.run(["dpkg-query", "-S", datei], capture_output=True, text=True,
                           check=True).stdout.split(":")[0]
    fremd = lies("/usr/share/doc/%s/copyright" % paket)
    p = fremd.find_files_paragraph(os.path.basename(datei))
    if p is None:
        fehler.append("%s: no paragraph of %s's copyright covers it" % (datei, paket))
        return paket, set()
    return paket, namen(p.license.synopsis)


def pruefe_bilder(k, kunst, level):
    kommentar = k.header.comment or ""
    with tempfile.TemporaryDirectory() as tmp:
        bin_, getragen = Path(tmp, "bin"), Path(tmp, "getragen")
        nein = subprocess.run([kunst, str(bin_), str(getragen), level, "-"], capture_output=True,
                              text=True)
        arten = nein.stderr.split("there are:")[-1].split()
        if not arten:
            fehler.append("the generator lists no kinds: %s" % nein.stderr.strip())
        gesehen = {}
        for art in arten:
            ziel = Path(tmp, art)
            (ziel / "bin").mkdir(parents=True)
            (ziel / "getragen").mkdir()
            lauf = subprocess.run([kunst, str(ziel / "bin"), str(ziel / "getragen"), level, art],
                                  capture_output=True, text=True,
                                  env=dict(os.environ, FC_DEBUG="1"))
            if lauf.returncode != 0:
                fehler.append("kunst %s failed: %s" % (art, lauf.stderr.strip()[-300:]))
                continue
            fonts = set(re.findall(r'file: "([^"]+)"', lauf.stdout + lauf.stderr))
            soll = {"gpl-3+"}
            for font in sorted(fonts):
                if font not in gesehen:
                    gesehen[font] = font_lizenzen(font)
                paket, lizenzen = gesehen[font]
                if paket not in kommentar:
                    fehler.append("the header does not name %s (%s)" % (paket, font))
                soll |= lizenzen
            # A kind may write pictures with and without text (the chooser's heading and its
            # layouts): each picture stays within its kind's licences, and together they name
            # every one of them.
            zusammen = set()
            for bild in sorted(p for p in ziel.rglob("*") if p.is_file()):
                rel = str(bild.relative_to(ziel))
                p = k.find_files_paragraph(rel)
                ist = namen(p.license.synopsis) if p else set()
                zusammen |= ist
                if "gpl-3+" not in ist or not ist <= soll:
                    fehler.append("%s (%s): licences %s, the fonts its kind is drawn with ask "
                                  "for %s" % (rel, art, sorted(ist), sorted(soll)))
            if zusammen and zusammen != soll:
                fehler.append("the pictures of %s name %s, the fonts they are drawn with ask "
                              "for %s" % (art, sorted(zusammen), sorted(soll)))
        if len(gesehen) < 2:
            fehler.append("fontconfig's log named %d fonts; is FC_DEBUG read?" % len(gesehen))
    # The browser build's fonts, cut from Liberation Sans.
    _, liberation = font_lizenzen("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf")
    for name in ("MahjongSans-Regular", "MahjongSans-Bold"):
        p = k.find_files_paragraph("seite/daten/%s.0123456789ab.ttf" % name)
        if p is None or namen(p.license.synopsis) != liberation:
            fehler.append("%s in the browser build: not under %s" % (name, sorted(liberation)))


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: copyright.py <copyright file> <kunst binary> <levels dir>")
    k = lies(sys.argv[1])
    pruefe_aufbau(k)
    pruefe_bilder(k, sys.argv[2], sys.argv[3])
    for f in fehler:
        print("FEHLER:", f, file=sys.stderr)
    if fehler:
        sys.exit(1)
    print("copyright: gut")


if __name__ == "__main__":
    main()
