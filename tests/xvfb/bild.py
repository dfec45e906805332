#!/usr/bin/python3
# Picture checks for the real-window scripts (tests/xvfb/*.sh, tools/screenshots.sh):
# reads PPM screenshots and the BMP files beside the program, finds tiles on the board by
# their faces, checks outlines, and reads frames shown at fractional factors. Standard library
# only.
import operator
import os
import sys

ROT = (255, 0, 0)
BLAU = (0, 0, 255)
WEISS = (255, 255, 255)


class Bild:
    def __init__(self, breite, hoehe, daten, ox=0, oy=0):
        self.breite, self.hoehe, self.daten = breite, hoehe, daten
        self.ox, self.oy = ox, oy  # where the 640x480 screen stands in the picture

    def pixel(self, x, y):
        x += self.ox
        y += self.oy
        if not (0 <= x < self.breite and 0 <= y < self.hoehe):
            return None
        i = 3 * (y * self.breite + x)
        return tuple(self.daten[i:i + 3])

    def reihe(self, x, y, w):
        """The bytes of w pixels from (x, y), or None where that leaves the picture."""
        x += self.ox
        y += self.oy
        if not (0 <= x and x + w <= self.breite and 0 <= y < self.hoehe):
            return None
        i = 3 * (y * self.breite + x)
        return self.daten[i:i + 3 * w]


def lies_ppm(datei, ox=0, oy=0):
    with open(datei, "rb") as f:
        roh = f.read()
    felder, pos = [], 0
    while len(felder) < 4:
        while roh[pos:pos + 1].isspace():
            pos += 1
        if roh[pos:pos + 1] == b"#":
            pos = roh.index(b"\n", pos) + 1
            continue
        ende = pos
        while not roh[ende:ende + 1].isspace():
            ende += 1
        felder.append(roh[pos:ende])
        pos = ende
    if felder[0] != b"P6" or int(felder[3]) not in (255, 65535):
        raise SystemExit(f"{datei}: not a P6 picture")
    breite, hoehe = int(felder[1]), int(felder[2])
    pos += 1
    daten = roh[pos:pos + 3 * breite * hoehe * (1 if int(felder[3]) == 255 else 2)]
    if int(felder[3]) == 65535:
        daten = daten[0::2]  # 16-bit samples, high byte first
    return Bild(breite, hoehe, daten, ox, oy)


def lies_bmp(datei):
    with open(datei, "rb") as f:
        roh = f.read()
    if roh[:2] != b"BM":
        raise SystemExit(f"{datei}: not a BMP")
    n = lambda at, k: int.from_bytes(roh[at:at + k], "little", signed=True)
    anfang, breite, hoehe, tiefe = n(10, 4), n(18, 4), n(22, 4), n(28, 2)
    if tiefe not in (24, 32) or n(30, 4) not in (0, 3):
        raise SystemExit(f"{datei}: only uncompressed 24/32-bit BMPs")
    von_oben = hoehe < 0
    hoehe = abs(hoehe)
    b = tiefe // 8
    zeile = (breite * b + 3) // 4 * 4
    daten = bytearray(3 * breite * hoehe)
    for y in range(hoehe):
        q = anfang + (y if von_oben else hoehe - 1 - y) * zeile
        reihe = roh[q:q + b * breite]
        i = 3 * breite * y
        # Stored blue, green, red: turned around a channel at a time.
        for k in range(3):
            daten[i + k:i + 3 * breite:3] = reihe[2 - k::b]
    return Bild(breite, hoehe, bytes(daten))


def lies(datei, ox=0, oy=0):
    return lies_bmp(datei) if datei.lower().endswith(".bmp") else lies_ppm(datei, ox, oy)


# --- the board ---------------------------------------------------------------------------

def lies_level(datei):
    """Places of a layout as feld[ebene][zeile][spalte] (ebene 1..4), from its data lines."""
    with open(datei, "rb") as f:
        zeilen = f.read().decode("latin-1").replace("\r\n", "\n").split("\n")
    daten = [z for z in zeilen if z and not z.startswith(";")]
    feld = [[[0] * 14 for _ in range(8)] for _ in range(5)]
    for i, z in enumerate(daten[:32]):
        for s in range(14):
            feld[1 + i // 8][i % 8][s] = 1 if z[s] == "1" else 0
    return feld


def raster(name):
    """A figure of the board grid, as lib.bash exports it from the program's own definitions."""
    return int(os.environ[name])


def face(ebene, zeile, spalte):
    versatz = raster("EBENEN_VERSATZ") * (ebene - 1)
    return (raster("RASTER_X") + versatz + raster("ZELLEN_BREITE") * spalte,
            raster("RASTER_Y") - versatz + raster("ZELLEN_HOEHE") * zeile)


def passt(a, b):
    return a == b or (36 <= a <= 39 and 36 <= b <= 39) or (40 <= a <= 43 and 40 <= b <= 43)


def erkenne(bild, streifen, fx, fy):
    """The kind whose face shows at (fx, fy): (kind, share of equal pixels), or (0, share)."""
    # Inside the face's own edges: neighbours' walls reach 2 pixels into it.
    punkte = [(x, y) for y in range(2, 46, 2) for x in range(2, 38, 2)]
    werte = []
    for art in range(1, min(43, streifen.breite // 40) + 1):
        gleich = sum(1 for x, y in punkte
                     if bild.pixel(fx + x, fy + y) == streifen.pixel((art - 1) * 40 + x, y))
        werte.append((gleich / len(punkte), art))
    werte.sort(reverse=True)
    anteil, art = werte[0]
    zweiter = werte[1][0] if len(werte) > 1 else 0
    if anteil >= 0.9 and anteil - zweiter >= 0.1:
        return art, anteil
    return 0, anteil


def steine(bild, streifen, feld):
    """Topmost tiles of a fresh board: (ebene, zeile, spalte, frei, art, fx, fy)."""
    r = []
    for z in range(8):
        for s in range(14):
            for e in (4, 3, 2, 1):
                if not feld[e][z][s]:
                    continue
                frei = s in (0, 13) or not feld[e][z][s - 1] or not feld[e][z][s + 1]
                # Only tiles no higher tile overlaps: their faces show whole.
                bedeckt = any(feld[h][zz][ss] for h in range(e + 1, 5)
                              for zz in range(max(z - 1, 0), min(z + 2, 8))
                              for ss in range(max(s - 1, 0), min(s + 2, 14)))
                fx, fy = face(e, z, s)
                art = 0 if bedeckt else erkenne(bild, streifen, fx, fy)[0]
                r.append((e, z, s, frei, art, fx, fy))
                break
    return r


def brett(args):
    """brett <screenshot> <ox> <oy> <steine.bmp> <level.txt>: prints the moves found:
    paar x1 y1 x2 y2 (two free tiles of matching kinds, boxes apart if possible),
    zweites x1 y1 x2 y2 (another such pair, sharing no tile with the first),
    unpassend x1 y1 x2 y2 (two free tiles that do not match), blockiert x y, and
    frei x y art for every free tile whose face was recognised."""
    bild = lies(args[0], int(args[1]), int(args[2]))
    streifen = lies_bmp(args[3])
    alle = steine(bild, streifen, lies_level(args[4]))
    frei = [t for t in alle if t[3] and t[4]]
    mitte = lambda t: f"{t[5] + 20} {t[6] + 25}"
    paare = [(a, b) for i, a in enumerate(frei) for b in frei[i + 1:] if passt(a[4], b[4])]
    # Animation boxes that do not overlap: more than one column or row apart.
    paare.sort(key=lambda p: abs(p[0][2] - p[1][2]) < 2 and abs(p[0][1] - p[1][1]) < 2)
    if paare:
        a, b = paare[0]
        print(f"paar {mitte(a)} {mitte(b)} {a[1]} {a[2]} {b[1]} {b[2]}")
        zweites = next(((c, d) for c, d in paare[1:] if not {c, d} & {a, b}), None)
        if zweites:
            c, d = zweites
            print(f"zweites {mitte(c)} {mitte(d)} {c[1]} {c[2]} {d[1]} {d[2]}")
    for i, a in enumerate(frei):
        b = next((b for b in frei[i + 1:] if not passt(a[4], b[4])), None)
        if b:
            print(f"unpassend {mitte(a)} {mitte(b)}")
            break
    gesperrt = next((t for t in alle if not t[3]), None)
    if gesperrt:
        print(f"blockiert {mitte(gesperrt)}")
    for t in frei:
        print(f"frei {mitte(t)} {t[4]}")


def oberster(args):
    """oberster <level.txt> <zeile> <spalte>: layer and face corner of the topmost place of
    that cell on a fresh board: "ebene fx fy"."""
    feld = lies_level(args[0])
    z, s = int(args[1]), int(args[2])
    e = next((e for e in (4, 3, 2, 1) if feld[e][z][s]), 0)
    if not e:
        raise SystemExit(f"no place at row {z}, column {s}")
    print(e, *face(e, z, s))


def umriss(links, oben, rechts, unten):
    """The 1-pixel path of an outline from (links, oben) to (rechts, unten), exclusive."""
    p = set()
    for x in range(links, rechts):
        p.add((x, oben))
        p.add((x, unten - 1))
    for y in range(oben, unten):
        p.add((links, y))
        p.add((rechts - 1, y))
    return p


def rahmen(args):
    """rahmen <before> <after> <ox> <oy> <fx> <fy>: the red mark frame of the tile whose face
    is at (fx, fy) shows in <after>: the rectangle (fx+1, fy-1)-(fx+40, fy+48) drawn with a
    2-pixel pen, its path and the ring just outside it red; the rings beside that band are as
    in <before>, so the frame stands exactly there."""
    ox, oy, fx, fy = map(int, args[2:6])
    vorher, nachher = lies(args[0], ox, oy), lies(args[1], ox, oy)
    band = umriss(fx + 1, fy - 1, fx + 40, fy + 48) | umriss(fx, fy - 2, fx + 41, fy + 49)
    daneben = umriss(fx + 2, fy, fx + 39, fy + 47) | umriss(fx - 1, fy - 3, fx + 42, fy + 50)
    falsch = sorted(p for p in band if nachher.pixel(*p) != ROT)
    neu = sum(1 for p in band if vorher.pixel(*p) != ROT)
    anders = sorted(p for p in daneben if nachher.pixel(*p) != vorher.pixel(*p))
    if falsch or neu < len(band) * 0.9 or anders:
        raise SystemExit(f"mark frame at face {fx},{fy}: {len(falsch)} band pixels not red "
                         f"(e.g. {falsch[:3]}), {neu}/{len(band)} new, {len(anders)} pixels "
                         f"beside the band changed (e.g. {anders[:3]})")


def kaesten(args):
    """kaesten <screenshot> <ox> <oy> <x1> <y1> <x2> <y2> [weg]: the first animation box
    (50x60 at x1,y1) outlined red, the second blue; with "weg" both outlines are gone."""
    bild = lies(args[0], int(args[1]), int(args[2]))
    x1, y1, x2, y2 = map(int, args[3:7])
    weg = len(args) > 7 and args[7] == "weg"
    zweiter = umriss(x2, y2, x2 + 50, y2 + 60)
    # The second box, drawn later, covers the first where they overlap.
    im_zweiten = lambda p: x2 - 1 <= p[0] <= x2 + 50 and y2 - 1 <= p[1] <= y2 + 60
    erster = {p for p in umriss(x1, y1, x1 + 50, y1 + 60) if not im_zweiten(p)}
    for name, pfad, farbe in (("first", erster, ROT), ("second", zweiter, BLAU)):
        treffer = sum(1 for p in pfad if bild.pixel(*p) == farbe)
        if weg and treffer > len(pfad) * 0.1:
            raise SystemExit(f"{name} animation box still outlined: {treffer}/{len(pfad)}")
        if not weg and treffer != len(pfad):
            raise SystemExit(f"{name} animation box: {treffer}/{len(pfad)} outline pixels "
                             f"{farbe}")


def pixel(args):
    """pixel <picture> <x> <y> [ox oy]: prints r,g,b."""
    ox, oy = (int(args[3]), int(args[4])) if len(args) > 4 else (0, 0)
    p = lies(args[0], ox, oy).pixel(int(args[1]), int(args[2]))
    print(",".join(map(str, p)))


def punkte(args):
    """punkte <picture> <x> <y> [<x> <y> ...]: prints r,g,b of each point, one a line."""
    bild = lies(args[0])
    for i in range(1, len(args) - 1, 2):
        print(",".join(map(str, bild.pixel(int(args[i]), int(args[i + 1])))))


def gleich(args):
    """gleich <a> <ox> <oy> <b> <ox> <oy> <x> <y> <w> <h>: the two pictures agree in the area;
    prints how many pixels differ and fails if any does."""
    a = lies(args[0], int(args[1]), int(args[2]))
    b = lies(args[3], int(args[4]), int(args[5]))
    x0, y0, w, h = map(int, args[6:10])
    anders = 0
    for y in range(y0, y0 + h):
        if a.reihe(x0, y, w) != b.reihe(x0, y, w):
            anders += sum(1 for x in range(x0, x0 + w) if a.pixel(x, y) != b.pixel(x, y))
    print(anders)
    if anders:
        raise SystemExit(1)


def weiss(args):
    """weiss <screenshot> <ox> <oy> <background.bmp> <x> <y> <w> <h>: prints how many pixels of
    the area are pure white where the background is not (text drawn in white)."""
    bild = lies(args[0], int(args[1]), int(args[2]))
    grund = lies_bmp(args[3])
    x0, y0, w, h = map(int, args[4:8])
    print(sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
              if bild.pixel(x, y) == WEISS and grund.pixel(x, y) != WEISS))


def farbe(args):
    """farbe <screenshot> <ox> <oy> <r,g,b> <x> <y> <w> <h>: prints how many pixels of the
    area have that colour."""
    bild = lies(args[0], int(args[1]), int(args[2]))
    soll = tuple(map(int, args[3].split(",")))
    x0, y0, w, h = map(int, args[4:8])
    print(sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if bild.pixel(x, y) == soll))


def schwarz(args):
    """schwarz <screenshot> <x> <y> <w> <h>: fails unless the area is all black."""
    bild = lies(args[0])
    x0, y0, w, h = map(int, args[1:5])
    anders = [(x, y) for y in range(y0, y0 + h, 3) for x in range(x0, x0 + w, 3)
              if bild.pixel(x, y) != (0, 0, 0)]
    if anders:
        raise SystemExit(f"not black at {anders[:3]}")


def verkleinere(args):
    """verkleinere <screenshot> <x> <y> <n> <out.ppm>: the 640x480 screen drawn n times larger
    at (x, y) must consist of uniform n x n blocks; writes it back at its own size."""
    bild = lies(args[0])
    x0, y0, n = map(int, args[1:4])
    aus = bytearray()
    for y in range(480):
        zeile = bild.reihe(x0, y0 + y * n, 640 * n)
        if zeile is None:
            raise SystemExit(f"the enlarged screen leaves the picture at row {y}")
        for i in range(1, n):
            if bild.reihe(x0, y0 + y * n + i, 640 * n) != zeile:
                raise SystemExit(f"rows of the block at row {y} differ")
        for x in range(640):
            block = zeile[3 * n * x:3 * n * (x + 1)]
            if block != block[:3] * n:
                raise SystemExit(f"block {x},{y} is not one colour")
            aus += block[:3]
    with open(args[4], "wb") as f:
        f.write(b"P6\n640 480\n255\n" + bytes(aus))


# --- fit screens: the frame at any size ------------------------------------------------------
# A frame shown at a fractional factor is scaled by area: each output pixel is the mix of the
# frame pixels under it, each weighing the share of the output pixel it covers. Worked out here
# on its own, in exact fractions, from that description.

def proben(laenge, ziel):
    """For each of ziel output pixels along an axis of laenge frame pixels (ziel >= laenge):
    (a, b, w), the two frame pixels it covers and the share of b; (a, a, 0) where it lies
    inside frame pixel a."""
    if ziel < laenge:
        raise SystemExit(f"{ziel} output pixels for {laenge} frame pixels: below factor 1")
    r = []
    for d in range(ziel):
        # Output pixel d covers [d, d + 1) * laenge / ziel of the frame: in units of 1 / ziel
        # of a frame pixel, [von, von + laenge).
        von = d * laenge
        a, b = von // ziel, (von + laenge - 1) // ziel
        r.append((a, a, 0.0) if a == b else (a, b, (von + laenge - b * ziel) / laenge))
    return r


def platz_aus(args):
    """The screenshot args[0] and the frame's place from args[1:5] (zx zy zb zh)."""
    bild = lies(args[0])
    zx, zy, zb, zh = map(int, args[1:5])
    if zx < 0 or zy < 0 or zx + zb > bild.breite or zy + zh > bild.hoehe:
        raise SystemExit(f"the frame {zb}x{zh} at {zx},{zy} leaves the "
                         f"{bild.breite}x{bild.hoehe} screenshot")
    return bild, zx, zy, zb, zh


def mische_zeile(zeile, spalten):
    """A frame row (RGB bytes) mixed across to the output width: three values a pixel, the
    frame's own integers where a column is exact."""
    aus = []
    for a, b, w in spalten:
        pa = zeile[3 * a:3 * a + 3]
        if w == 0.0:
            aus += pa
        else:
            pb = zeile[3 * b:3 * b + 3]
            aus += (pa[0] + w * (pb[0] - pa[0]), pa[1] + w * (pb[1] - pa[1]),
                    pa[2] + w * (pb[2] - pa[2]))
    return aus


def kanaele(spalten):
    """Byte offsets (3 a pixel) of the output columns that are exact."""
    return [3 * d + c for d, (a, b, _) in enumerate(spalten) if a == b for c in range(3)]


def nimm(indizes):
    """A picker of those offsets from a row, always giving a tuple."""
    if not indizes:
        return lambda _: ()
    g = operator.itemgetter(*indizes)
    return (lambda z: (g(z),)) if len(indizes) == 1 else g


def passend(args):
    """passend <screenshot> <zx> <zy> <zb> <zh> <reference 640x480 .bmp/.ppm>: the frame's place
    shows the reference scaled by area to zb x zh: exactly where the output pixel lies inside
    one frame pixel on both axes, within 1 level a channel where it covers a seam. Prints the
    counts; fails on any miss."""
    bild, zx, zy, zb, zh = platz_aus(args)
    vorlage = lies(args[5])
    if (vorlage.breite, vorlage.hoehe) != (640, 480):
        raise SystemExit(f"{args[5]}: not 640x480")
    toleranz = 1
    spalten, zeilen = proben(640, zb), proben(480, zh)
    genau_x = kanaele(spalten)
    genau_nimm = nimm(genau_x)
    gemischt = {}  # frame row -> the row mixed across
    genau = naht = 0
    falsch, beispiele = 0, []
    for y, (a, b, w) in enumerate(zeilen):
        for r in (a, b):
            if r not in gemischt:
                gemischt[r] = mische_zeile(vorlage.daten[3 * 640 * r:3 * 640 * (r + 1)],
                                           spalten)
        oben = gemischt[a]
        soll = oben if w == 0.0 else [p + w * (q - p) for p, q in zip(oben, gemischt[b])]
        ist = bild.reihe(zx, zy + y, zb)
        ab = list(map(operator.sub, ist, soll))
        schlecht = set()
        if w == 0.0:
            genau += len(genau_x) // 3
            naht += zb - len(genau_x) // 3
            if any(genau_nimm(ab)):
                schlecht.update(i // 3 for i in genau_x if ab[i])
        else:
            naht += zb
        if max(ab) > toleranz or min(ab) < -toleranz:
            schlecht.update(i // 3 for i, d in enumerate(ab) if abs(d) > toleranz)
        falsch += len(schlecht)
        for d in sorted(schlecht)[:max(0, 3 - len(beispiele))]:
            beispiele.append(f"{zx + d},{zy + y}: {tuple(ist[3 * d:3 * d + 3])} not "
                             f"{tuple(round(v, 1) for v in soll[3 * d:3 * d + 3])}")
    print(f"{genau} exact, {naht} at seams (within {toleranz}), {falsch} wrong")
    if falsch:
        raise SystemExit(f"{falsch} pixels differ from the reference scaling, e.g. "
                         + "; ".join(beispiele))


def zurueck(args):
    """zurueck <screenshot> <zx> <zy> <zb> <zh> <out.ppm>: the 640x480 frame read back from its
    fit place, each frame pixel from the output pixels inside its block on both axes, which
    must all agree; fails if a frame pixel has none (below factor 2 some frame pixels lie under
    no output pixel whole)."""
    bild, zx, zy, zb, zh = platz_aus(args)
    spalten, zeilen = proben(640, zb), proben(480, zh)
    for achse, laenge, pr in (("column", 640, spalten), ("row", 480, zeilen)):
        da = {a for a, b, _ in pr if a == b}
        fehlt = [c for c in range(laenge) if c not in da]
        if fehlt:
            raise SystemExit(f"frame {achse} {fehlt[0]} (and {len(fehlt) - 1} more) has no "
                             f"output {achse} inside it: {zb}x{zh} is below factor 2")
    # Every exact output column, and the frame column it shows; the first of each gives the
    # frame, all of them must agree with it.
    genau_x = kanaele(spalten)
    aus_bild = nimm(genau_x)
    ins_bild = nimm([3 * spalten[i // 3][0] + i % 3 for i in genau_x])
    erste = {}
    for d in range(zb - 1, -1, -1):
        if spalten[d][0] == spalten[d][1]:
            erste[spalten[d][0]] = d
    frame_nimm = nimm([3 * erste[c] + k for c in range(640) for k in range(3)])
    rahmenzeilen = {}
    for y, (a, b, _) in enumerate(zeilen):
        if a != b:
            continue
        reihe = bild.reihe(zx, zy + y, zb)
        if a not in rahmenzeilen:
            rahmenzeilen[a] = bytes(frame_nimm(reihe))
        if aus_bild(reihe) != ins_bild(rahmenzeilen[a]):
            raise SystemExit(f"screen row {zy + y}: the output pixels inside the blocks of "
                             f"frame row {a} differ from one another")
    with open(args[5], "wb") as f:
        f.write(b"P6\n640 480\n255\n" + b"".join(rahmenzeilen[r] for r in range(480)))


def umrahmt(args):
    """umrahmt <before> <after> <zx> <zy> <zb> <zh> <fx> <fy>: the mark frame of `rahmen`, read
    on two fit screenshots at any factor: every output pixel made only of frame pixels of the
    frame's 2-pixel band is red in <after> (and most were not before); every one made only of
    the two rings inside and the two rings outside the band is as in <before>."""
    vorher, zx, zy, zb, zh = platz_aus([args[0]] + args[2:6])
    nachher = lies(args[1])
    fx, fy = map(int, args[6:8])
    band = umriss(fx + 1, fy - 1, fx + 40, fy + 48) | umriss(fx, fy - 2, fx + 41, fy + 49)
    neben = (umriss(fx + 2, fy, fx + 39, fy + 47) | umriss(fx + 3, fy + 1, fx + 38, fy + 46) |
             umriss(fx - 1, fy - 3, fx + 42, fy + 50) | umriss(fx - 2, fy - 4, fx + 43, fy + 51))
    spalten, zeilen = proben(640, zb), proben(480, zh)
    nahe = lambda pr, von, bis: [(d, {a, b}) for d, (a, b, _) in enumerate(pr)
                                 if von <= a and b < bis]
    rot = gleich_ = neu = 0
    falsch, anders = [], []
    for dy, ys in nahe(zeilen, fy - 4, fy + 51):
        for dx, xs in nahe(spalten, fx - 2, fx + 43):
            teile = {(x, y) for x in xs for y in ys}
            p = (zx + dx, zy + dy)
            if teile <= band:
                rot += 1
                neu += vorher.pixel(*p) != ROT
                if nachher.pixel(*p) != ROT:
                    falsch.append(p)
            elif teile <= neben:
                gleich_ += 1
                if nachher.pixel(*p) != vorher.pixel(*p):
                    anders.append(p)
    print(f"{rot} red, {neu} of them new; {gleich_} beside unchanged")
    if not rot or not gleich_ or falsch or neu < rot * 0.9 or anders:
        raise SystemExit(f"mark frame at face {fx},{fy}: {len(falsch)} of {rot} band pixels not "
                         f"red (e.g. {falsch[:3]}), {neu} new, {len(anders)} of {gleich_} "
                         f"pixels beside it changed (e.g. {anders[:3]})")


def platz(args):
    """platz <breite> <hoehe>: where the frame stands fitted to an area of that size,
    "zx zy zb zh": the limiting side filled, the other keeping 4:3 (halves rounded up),
    centred."""
    b, h = max(1, int(args[0])), max(1, int(args[1]))
    if b * 480 <= h * 640:
        zb, zh = b, max(1, (b * 480 + 320) // 640)
    else:
        zb, zh = max(1, (h * 640 + 240) // 480), h
    print((b - zb) // 2, (h - zh) // 2, zb, zh)


def treffer(args):
    """treffer <level.txt> <x> <y> [<x> <y> ...]: the place a press at each frame pixel takes on
    a fresh board, "ebene zeile spalte" a line (0 0 0 for none): of each layer's cell under the
    point (the division truncated toward zero), the highest layer's place."""
    feld = lies_level(args[0])
    gestutzt = lambda p, q: -(-p // q) if p < 0 else p // q
    for i in range(1, len(args) - 1, 2):
        x, y = int(args[i]), int(args[i + 1])
        t = (0, 0, 0)
        for e in (1, 2, 3, 4):
            fx, fy = face(e, 0, 0)
            s = gestutzt(x - fx, raster("ZELLEN_BREITE"))
            z = gestutzt(y - fy, raster("ZELLEN_HOEHE"))
            if 0 <= s < 14 and 0 <= z < 8 and feld[e][z][s]:
                t = (e, z, s)
        print(*t)


if __name__ == "__main__":
    befehle = {f.__name__: f for f in (brett, oberster, rahmen, kaesten, pixel, gleich, weiss,
                                               farbe, schwarz, verkleinere, punkte, passend,
                                               zurueck, umrahmt, platz, treffer)}
    if len(sys.argv) < 2 or sys.argv[1] not in befehle:
        raise SystemExit("usage: bild.py " + "|".join(befehle) + " ...")
    befehle[sys.argv[1]](sys.argv[2:])
