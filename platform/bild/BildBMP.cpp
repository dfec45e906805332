// BMP files in and out of pictures: a header check and a reader of the game's own 24-bit kind,
// the engine folder's reader for the other kinds (WeitereBMP.h), and a plain 24-bit writer.
// Used by every screen that loads its picture and by tools and tests.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/bild/Bild.h"
#include "platform/bild/WeitereBMP.h"
#include "platform/system/Dateien.h"
#include "platform/system/Fehler.h"

namespace platform {

namespace {

constexpr long long MaxKante = 16384;
constexpr long long MaxPixel = 64LL * 1024 * 1024;
constexpr long long MaxPixelLauflaenge = 4LL * 1024 * 1024;
constexpr off_t MaxGeteilt = 16 * 1024 * 1024;  // bytes of a file whose read may be shared

Fehler NichtZuOeffnen(const std::string& pfad) {
    return Fehler("Datei " + pfad +
                  " kann nicht ge\xC3\xB6"
                  "ffnet werden");
}
Fehler Ungueltig() {
    return Fehler("Bitmap ist ung\xC3\xBCltig");
}

std::uint32_t Lies16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t Lies32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The bytes of a BMP: held in memory, or in an open regular file that is read in order with
// jumps (the file stays the caller's). Rows are read one by one, so a picture of the game never
// sits in memory twice.
class Quelle {
public:
    Quelle(const unsigned char* daten, std::size_t groesse)
        : daten_(daten), groesse_(static_cast<long long>(groesse)) {}
    explicit Quelle(std::FILE* datei) : datei_(datei) {
        struct stat st {};
        groesse_ = ::fstat(::fileno(datei), &st) == 0 ? st.st_size : -1;
    }

    long long Groesse() const { return groesse_; }

    // Exactly n bytes from the current place; false when fewer are left.
    bool Lies(void* ziel, std::size_t n) {
        if (datei_) {
            return std::fread(ziel, 1, n, datei_) == n;
        }
        if (static_cast<long long>(n) > groesse_ - stelle_) {
            return false;
        }
        std::memcpy(ziel, daten_ + stelle_, n);
        stelle_ += static_cast<long long>(n);
        return true;
    }

    bool Springe(long long stelle) {
        if (datei_) {
            return stelle >= 0 && ::fseeko(datei_, static_cast<off_t>(stelle), SEEK_SET) == 0;
        }
        if (stelle < 0 || stelle > groesse_) {
            return false;
        }
        stelle_ = stelle;
        return true;
    }

    // The whole BMP through the engine's reader.
    bool LadeWeiteres(Bild& neu) {
        if (!Springe(0)) {
            return false;
        }
        return datei_ ? LadeWeiteresBMP(neu, datei_)
                      : LadeWeiteresBMP(neu, daten_, static_cast<std::size_t>(groesse_));
    }

private:
    std::FILE* datei_ = nullptr;
    const unsigned char* daten_ = nullptr;
    long long groesse_ = 0;
    long long stelle_ = 0;  // in daten_
};

// Checks what a reader would trust blindly: the size, the depth, the palette and that the
// file can hold the rows it announces. SDL's reader allocates the whole surface from the
// header before it reads a single row, so a forged header of a few bytes could ask for
// gigabytes.
bool KopfGueltig(Quelle& quelle) {
    const long long groesse = quelle.Groesse();
    unsigned char kopf[14 + 40] = {};
    if (groesse < 14 + 12 || !quelle.Lies(kopf, 14 + 12)) {
        return false;
    }
    if (kopf[0] != 'B' || kopf[1] != 'M') {
        return false;
    }
    const std::uint32_t datenAnfang = Lies32(kopf + 10);
    const std::uint32_t kopfGroesse = Lies32(kopf + 14);
    long long breite, hoehe;
    std::uint32_t tiefe, kompression = 0, farben = 0;
    if (kopfGroesse == 12) {
        breite = Lies16(kopf + 18);
        hoehe = Lies16(kopf + 20);
        tiefe = Lies16(kopf + 24);
    } else {
        if (kopfGroesse < 40 || groesse < 14 + 40 || !quelle.Lies(kopf + 26, 40 - 12)) {
            return false;
        }
        breite = static_cast<std::int32_t>(Lies32(kopf + 18));
        hoehe = static_cast<std::int32_t>(Lies32(kopf + 22));
        if (hoehe < 0) {
            hoehe = -hoehe;  // rows stored top-down
        }
        tiefe = Lies16(kopf + 28);
        kompression = Lies32(kopf + 30);
        farben = Lies32(kopf + 46);
    }
    if (breite <= 0 || hoehe <= 0 || breite > MaxKante || hoehe > MaxKante ||
        breite * hoehe > MaxPixel) {
        return false;
    }
    switch (tiefe) {
        case 1:
        case 4:
        case 8:
            if (farben > (1u << tiefe)) {
                return false;
            }
            break;
        case 16:
        case 24:
        case 32:
            break;
        default:
            return false;
    }
    // Uncompressed rows (BI_RGB, BI_BITFIELDS) must all be in the file. Run-length data has no
    // size to check against, so a few bytes could still announce a giant picture: those are
    // held to a size far beyond any picture of the game.
    if (kompression != 0 && kompression != 3 && breite * hoehe > MaxPixelLauflaenge) {
        return false;
    }
    if (kompression == 0 || kompression == 3) {
        const long long zeile = ((breite * tiefe + 31) / 32) * 4;
        const long long letzte = (breite * tiefe + 7) / 8;
        if (static_cast<long long>(datenAnfang) + (hoehe - 1) * zeile + letzte > groesse) {
            return false;
        }
    }
    return quelle.Springe(0);
}

// The game's own pictures are plain uncompressed 24-bit files. They are read row by row
// straight into the picture, which spares SDL's two full-size surfaces on the desktop
// (start-up time and peak memory); every other kind goes to the engine's reader. False leaves
// the source at its start. The header has passed KopfGueltig, so every row lies within the
// file.
bool LadeDirekt(Bild& neu, Quelle& quelle) {
    unsigned char k[54] = {};
    const bool passt = quelle.Lies(k, sizeof k) && Lies32(k + 14) >= 40 && Lies16(k + 26) == 1 &&
                       Lies16(k + 28) == 24 && Lies32(k + 30) == 0;
    if (!passt) {
        quelle.Springe(0);
        return false;
    }
    const int breite = static_cast<std::int32_t>(Lies32(k + 18));
    const int hoeheRoh = static_cast<std::int32_t>(Lies32(k + 22));
    const int hoehe = hoeheRoh < 0 ? -hoeheRoh : hoeheRoh;
    const std::size_t zeile = (static_cast<std::size_t>(breite) * 3 + 3) / 4 * 4;
    const std::size_t nutz = static_cast<std::size_t>(breite) * 3;
    if (!quelle.Springe(Lies32(k + 10))) {
        throw Ungueltig();
    }
    Bild b(breite, hoehe);
    std::vector<unsigned char> reihe(zeile);
    for (int i = 0; i < hoehe; ++i) {
        // The last row may come without its padding.
        const std::size_t soll = i == hoehe - 1 ? nutz : zeile;
        if (!quelle.Lies(reihe.data(), soll)) {
            throw Ungueltig();
        }
        std::uint8_t* z = b.Zeile(hoeheRoh < 0 ? i : hoehe - 1 - i);
        for (std::size_t x = 0; x < nutz; x += 3) {
            z[x] = reihe[x + 2];
            z[x + 1] = reihe[x + 1];
            z[x + 2] = reihe[x];
        }
    }
    neu = std::move(b);
    return true;
}

// The picture last read from a file, with the file's size and a checksum of its bytes: a
// second read of the same content (both side screens read the sand) shares its pixels
// instead of decoding it again into memory of its own. The checksum, not the file's times,
// decides: a file rewritten within one tick of the clock keeps its times.
struct ZuletztGelesen {
    std::string datei;
    off_t groesse = -1;
    std::uint64_t summe = 0;
    Bild bild;
};

// A checksum of the whole file, read beside the stream's own position; false when the file
// cannot be read to its end.
bool Pruefsumme(int fd, off_t groesse, std::uint64_t& summe) {
    std::uint64_t h = 0x243F6A8885A308D3ULL ^ static_cast<std::uint64_t>(groesse);
    unsigned char puffer[1 << 16];
    off_t stelle = 0;
    while (stelle < groesse) {
        const ssize_t n = ::pread(fd, puffer, sizeof puffer, stelle);
        if (n <= 0)
            return false;
        ssize_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, puffer + i, 8);
            h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
            h ^= h >> 29;
        }
        for (; i < n; ++i)
            h = (h ^ puffer[i]) * 0x100000001B3ULL;
        stelle += n;
    }
    summe = h;
    return true;
}

std::mutex& GelesenSperre() {
    static std::mutex m;
    return m;
}

ZuletztGelesen& Gelesen() {
    static auto* zuletzt = new ZuletztGelesen;  // never destroyed, like the font caches
    return *zuletzt;
}

// Only the raster is replaced; pen, brush and font belong to the caller's drawing.
void SetzeRaster(Bild& ziel, Bild neu) {
    const Stift stift = ziel.stift;
    const Pinsel pinsel = ziel.pinsel;
    const Schrift schrift = ziel.schrift;
    ziel = std::move(neu);
    ziel.stift = stift;
    ziel.pinsel = pinsel;
    ziel.schrift = schrift;
}

struct DateiZu {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads the BMP into ziel; ziel changes only when all went well.
void LadeAus(Bild& ziel, Quelle& quelle) {
    if (!KopfGueltig(quelle)) {
        throw Ungueltig();
    }
    Bild neu;
    if (!LadeDirekt(neu, quelle) && !quelle.LadeWeiteres(neu)) {
        throw Ungueltig();
    }
    SetzeRaster(ziel, std::move(neu));
}

}  // namespace

void LadeBMP(Bild& ziel, const std::string& pfad) {
    const std::string datei = LoeseAuf(pfad);
    // Only a regular file: a pipe would hold the program in open or read for good.
    const int fd = OeffneRegulaer(datei);
    const std::unique_ptr<std::FILE, DateiZu> f(fd >= 0 ? ::fdopen(fd, "rb") : nullptr);
    if (!f) {
        if (fd >= 0) {
            ::close(fd);
        }
        throw NichtZuOeffnen(datei);
    }
    // The rows are read one by one: a buffer of many rows spares a system call for each (in the
    // browser each is a call into JavaScript).
    std::setvbuf(f.get(), nullptr, _IOFBF, 1 << 16);
    struct stat st {};
    std::uint64_t summe = 0;
    // Only files of the size of the game's pictures are summed: a giant file is not read
    // twice over.
    const bool bekannt =
        ::fstat(fd, &st) == 0 && st.st_size <= MaxGeteilt && Pruefsumme(fd, st.st_size, summe);
    if (bekannt) {
        std::lock_guard<std::mutex> lock(GelesenSperre());
        const ZuletztGelesen& z = Gelesen();
        if (z.datei == datei && z.groesse == st.st_size && z.summe == summe) {
            SetzeRaster(ziel, z.bild);
            return;
        }
    }
    Quelle quelle(f.get());
    LadeAus(ziel, quelle);
    if (bekannt) {
        std::lock_guard<std::mutex> lock(GelesenSperre());
        ZuletztGelesen& z = Gelesen();
        z.datei = datei;
        z.groesse = st.st_size;
        z.summe = summe;
        z.bild = Bild();
        z.bild = ziel;  // shares the pixels just read
    }
}

void LadeBMP(Bild& ziel, const unsigned char* daten, std::size_t groesse) {
    // The engines' readers count in int.
    if (!daten || groesse > static_cast<std::size_t>(INT_MAX)) {
        throw Ungueltig();
    }
    Quelle quelle(daten, groesse);
    LadeAus(ziel, quelle);
}

void SpeichereBMP(const Bild& bild, const std::string& pfad) {
    const std::string datei = LoeseAuf(pfad);
    const std::size_t zeile = (bild.Zeilenlaenge() + 3) / 4 * 4;
    const std::size_t daten = zeile * static_cast<std::size_t>(bild.Hoehe());
    unsigned char kopf[54] = {};
    auto setze16 = [&](int at, std::uint32_t v) {
        kopf[at] = v & 0xFF;
        kopf[at + 1] = (v >> 8) & 0xFF;
    };
    auto setze32 = [&](int at, std::uint32_t v) {
        setze16(at, v & 0xFFFF);
        setze16(at + 2, v >> 16);
    };
    kopf[0] = 'B';
    kopf[1] = 'M';
    setze32(2, static_cast<std::uint32_t>(54 + daten));
    setze32(10, 54);
    setze32(14, 40);
    setze32(18, static_cast<std::uint32_t>(bild.Breite()));
    setze32(22, static_cast<std::uint32_t>(bild.Hoehe()));
    setze16(26, 1);
    setze16(28, 24);
    setze32(34, static_cast<std::uint32_t>(daten));
    setze32(38, 2835);  // 72 dpi
    setze32(42, 2835);

    std::FILE* f = std::fopen(datei.c_str(), "wb");
    if (!f) {
        throw NichtZuOeffnen(datei);
    }
    bool gut = std::fwrite(kopf, 1, sizeof kopf, f) == sizeof kopf;
    std::vector<unsigned char> reihe(zeile, 0);
    for (int y = bild.Hoehe() - 1; gut && y >= 0; --y) {
        const std::uint8_t* q = bild.Zeile(y);
        for (int x = 0; x < bild.Breite(); ++x) {
            reihe[x * 3] = q[x * 3 + 2];
            reihe[x * 3 + 1] = q[x * 3 + 1];
            reihe[x * 3 + 2] = q[x * 3];
        }
        gut = std::fwrite(reihe.data(), 1, zeile, f) == zeile;
    }
    const int fehler = errno;
    if (std::fclose(f) != 0 || !gut) {
        throw Fehler("E/A-Fehler " + std::to_string(gut ? errno : fehler));
    }
}

}  // namespace platform
