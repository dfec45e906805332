// The date of a high-score entry in the page's language. The shared code (highscore's
// HeutigesDatum) asks the C library for the locale's short date, strftime_l's "%x"; the
// browser's C library knows no locale's formats and writes "12/15/26" for every one. Here "%x"
// is the date as the page's language (navigator.language) writes it with two-digit day and
// month and the whole year, which for de-DE is the desktop's German "15.12.2026" and for en-US
// its "12/15/2026"; the shared code then holds it to Windows-1252 as on the desktop. Handed to
// Emscripten as a JavaScript library by web/CMakeLists.txt; it replaces the library's own
// strftime_l, which passes the locale by.
mergeInto(LibraryManager.library, {
  strftime_l__deps: ['strftime', 'malloc', 'free'],
  strftime_l: function(s, maxsize, format, tm, ort) {
    const muster = UTF8ToString(format);
    if (!/%x/.test(muster))
      return _strftime(s, maxsize, format, tm);
    let datum;
    try {
      const tag = HEAP32[(tm + 12) >> 2], monat = HEAP32[(tm + 16) >> 2];
      const jahr = HEAP32[(tm + 20) >> 2] + 1900;
      const sprache = (typeof navigator === 'object' && navigator.language) || undefined;
      datum = new Intl
                  .DateTimeFormat(
                      sprache, {day: '2-digit', month: '2-digit', year: 'numeric', timeZone: 'UTC'})
                  .format(new Date(Date.UTC(jahr, monat, tag, 12)))
                  .replace(/[\u200e\u200f\u061c]/g, '');
    } catch (e) {
      return _strftime(s, maxsize, format, tm);
    }
    // "%%" stays an escaped percent; only a real "%x" becomes the date.
    const neu =
        muster.replace(/%(.)/g, (ganz, z) => (z === 'x' ? datum.replace(/%/g, '%%') : ganz));
    const laenge = lengthBytesUTF8(neu) + 1;
    const p = _malloc(laenge);
    stringToUTF8(neu, p, laenge);
    const n = _strftime(s, maxsize, p, tm);
    _free(p);
    return n;
  },
});
