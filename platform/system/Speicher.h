// Memory and disk space taken before they are used, and carried data let go once read: fresh
// memory made present in one go (on the
// machines we measure on, faulting a page in on first touch costs more than writing it, and a
// 640x480 picture is 225 pages), and a file's room reserved before a save in place writes it.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform {

// Asks the system to back the whole pages within [anfang, anfang + laenge) now, writable (for
// blocks of 128 KiB and more).
// Only a hint: where the system cannot, the pages come in on first touch as before. Defined by
// the engine folder the program links: madvise on the desktop, nothing in the browser.
void LegeSeitenAn(void* anfang, std::size_t laenge);

// Lets the system take back the whole pages within [anfang, anfang + laenge) of data the
// program file carries, once it has been read: they come back from the file if read again, and
// a picture decoded from the program file is held once, not twice. Only a hint, and nothing for
// memory that is not part of a program file. Defined by the engine folder: madvise on the
// desktop, nothing in the browser.
void GibSeitenZurueck(const void* anfang, std::size_t laenge);

// Reserves room for the first laenge bytes of the open file fd without changing its length
// where the file system allows that (else the file may grow). Returns 0 or the error number.
// Defined by the engine folder: fallocate on the desktop; the browser's memory file system
// has no full disk, so it reserves nothing.
int ReserviereRaum(int fd, off_t laenge);

}  // namespace platform
