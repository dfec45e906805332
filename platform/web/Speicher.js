// The browser's storage for the high-score list (WebBackend.cpp decides what goes there):
// IndexedDB mounted under /speicher. Handed to Emscripten as a JavaScript library by
// web/CMakeLists.txt; both functions wait, so both are named in its ASYNCIFY_IMPORTS.
mergeInto(LibraryManager.library, {
  // Mounts and reads /speicher: 1, or 0 when the browser gives no storage (private mode,
  // blocked, or no answer within three seconds).
  JsSpeicherOeffne__deps: ['$Asyncify', '$FS', '$IDBFS'],
  JsSpeicherOeffne__sig: 'i',
  JsSpeicherOeffne: function() {
    return Asyncify.handleAsync(async () => {
      const sync = (hin) => new Promise((gut, schlecht) => {
        const uhr = setTimeout(() => schlecht(new Error('keine Antwort')), 3000);
        FS.syncfs(hin, (f) => {
          clearTimeout(uhr);
          f ? schlecht(f) : gut();
        });
      });
      Module.mahjongSync = sync;
      // IDBFS aborts the whole program when it finds no IndexedDB at all, so that is asked
      // first.
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        console.warn('Mahjong: kein Speicher im Browser');
        return 0;
      }
      try {
        FS.mkdir('/speicher');
        FS.mount(IDBFS, {}, '/speicher');
        await sync(true);
        return 1;
      } catch (e) {
        console.warn('Mahjong: kein Speicher im Browser: ' + e);
        return 0;
      }
    });
  },

  // Writes /speicher to IndexedDB in one transaction, so the stored list is the old or the new
  // one: 1, or 0 when that failed.
  JsSpeicherSichere__deps: ['$Asyncify'],
  JsSpeicherSichere__sig: 'i',
  JsSpeicherSichere: function() {
    return Asyncify.handleAsync(async () => {
      try {
        await Module.mahjongSync(false);
        Module.mahjongGesichert = (Module.mahjongGesichert || 0) + 1;
        return 1;
      } catch (e) {
        console.warn('Mahjong: Speichern im Browser misslungen: ' + e);
        return 0;
      }
    });
  },
});
