// Fresh memory made present in one go: on the machines we measure on, faulting a page in on
// first touch costs more than writing it, and a 640x480 picture is 225 pages.
#pragma once

#include <cstddef>

namespace platform {

// Asks the system to back the whole pages within [anfang, anfang + laenge) now, writable (for
// blocks of 128 KiB and more).
// Only a hint: where the system cannot, the pages come in on first touch as before. Defined by
// the engine folder the program links: madvise on the desktop, nothing in the browser.
void LegeSeitenAn(void* anfang, std::size_t laenge);

}  // namespace platform
