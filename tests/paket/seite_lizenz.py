#!/usr/bin/python3
# The browser build carries its fonts' licence: web/seite.py lays out a page from a stand-in
# program and no data, and the page's fonts must be Liberation Sans cut down and renamed (no
# name record but the copyright, trademark and licence ones names the original, whose licence
# reserves "Liberation" and "Arimo"; the copyright and licence records kept), with the OFL's
# text beside them as packaging/copyright states it (read here by python3-debian, not by
# seite.py's own reader), and the GPL's text, COPYING, beside the page.
# Usage: seite_lizenz.py <liberation2 font dir>
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from debian import copyright as dep5
from fontTools.ttLib import TTFont

QUELLE = Path(__file__).resolve().parents[2]
RESERVIERT = re.compile(r"liberation|arimo", re.I)
# Records that must keep naming the original: copyright, trademark, description, licence.
BEHALTEN = {0, 7, 10, 13, 14}

fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def main():
    schriften = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/liberation2")
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        for d in ("programm", "daten", "getragen", "symbole"):
            (tmp / d).mkdir()
        (tmp / "programm/mahjong.wasm").write_bytes(b"\0asm\1\0\0\0")
        (tmp / "programm/mahjong.js").write_text("// stand-in\n")
        (tmp / "HISCORE.LST").write_bytes(b"\0" * 16)
        ziel = tmp / "seite"
        subprocess.run([sys.executable, str(QUELLE / "web/seite.py"), "--quelle",
                        str(QUELLE / "web"), "--programm", str(tmp / "programm"), "--daten",
                        str(tmp / "daten"), "--getragen", str(tmp / "getragen"), "--schriften",
                        str(schriften), "--liste", str(tmp / "HISCORE.LST"), "--symbole",
                        str(tmp / "symbole"), "--cache", str(tmp / "cache"), "--ziel", str(ziel)],
                       check=True, stdout=subprocess.DEVNULL)

        # The fonts as the page lists them for the program.
        seite = (ziel / "index.html").read_text(encoding="utf-8")
        inhalt, _ = json.JSONDecoder().raw_decode(seite, seite.index('{"schluessel"'))
        fonts = {d["pfad"]: d for d in inhalt["dateien"] if d["pfad"].startswith("/schriften/")}
        pruefe(set(fonts) == {"/schriften/MahjongSans-Regular.ttf",
                              "/schriften/MahjongSans-Bold.ttf"},
               "the page's fonts: %s" % sorted(fonts))
        pruefe(fonts.get("/schriften/MahjongSans-Bold.ttf", {}).get("gruppe") == 0,
               "the help's bold font does not come before the title")
        on_disk = sorted(p.name for p in ziel.rglob("*.ttf"))
        pruefe(len(on_disk) == 2 and all(n.startswith("MahjongSans-") for n in on_disk),
               "font files in the page: %s" % on_disk)

        for d in fonts.values():
            stil = d["pfad"].rsplit("-", 1)[1][:-4]
            original = TTFont(schriften / ("LiberationSans-%s.ttf" % stil))
            font = TTFont(ziel / d["url"])
            name = font["name"]
            for eintrag in name.names:
                text = eintrag.toUnicode()
                if eintrag.nameID not in BEHALTEN:
                    pruefe(not RESERVIERT.search(text),
                           "%s: name %d still says %r" % (d["url"], eintrag.nameID, text))
            pruefe(name.getDebugName(1) == "Mahjong Sans",
                   "%s: family %r" % (d["url"], name.getDebugName(1)))
            pruefe(name.getDebugName(6) == "MahjongSans-" + stil,
                   "%s: PostScript name %r" % (d["url"], name.getDebugName(6)))
            for kept in (0, 13, 14):
                pruefe(name.getDebugName(kept) == original["name"].getDebugName(kept),
                       "%s: name %d changed" % (d["url"], kept))
            tabelle = font.getBestCmap()
            pruefe(ord("\u20ac") in tabelle and ord("\u00e4") in tabelle and 0x100 not in tabelle,
                   "%s: not cut to Windows-1252" % d["url"])

        # The licence beside the fonts, as the copyright file states it.
        with open(QUELLE / "packaging/copyright", encoding="utf-8") as f:
            k = dep5.Copyright(f, strict=True)
        absatz = k.find_files_paragraph("seite/" + next(iter(fonts.values()))["url"])
        ofl = next(p for p in k.all_license_paragraphs()
                   if p.license.synopsis == absatz.license.synopsis)
        lizenz = ziel / "daten/OFL-1.1.txt"
        pruefe(lizenz.is_file(), "no daten/OFL-1.1.txt beside the fonts")
        if lizenz.is_file():
            text = lizenz.read_text(encoding="utf-8")
            pruefe(ofl.license.text.strip() in text, "daten/OFL-1.1.txt lacks the OFL's text")
            for zeile in absatz.copyright.splitlines():
                pruefe(zeile.strip() in text, "daten/OFL-1.1.txt lacks %r" % zeile.strip())
            pruefe("Reserved Font Name Liberation" in text, "the Reserved Font Name is not stated")
        gpl = Path("/usr/share/common-licenses/GPL-3").read_bytes()
        pruefe((ziel / "COPYING").is_file() and (ziel / "COPYING").read_bytes() == gpl,
               "no GPL text (COPYING) beside the page")

    for f in fehler:
        print("FEHLER:", f, file=sys.stderr)
    if fehler:
        sys.exit(1)
    print("seite_lizenz: gut")


if __name__ == "__main__":
    main()
