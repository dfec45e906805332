// The stored high-score list is read while the program is still on its way; the storage's
// code (platform/web/Speicher.js, whose database, store and key these are) takes the open
// database and the record from here. Takes the Module object (Leinwand.js).
if (typeof indexedDB === 'object' && indexedDB) {
  module.mahjongDbFrueh = new Promise((gut, schlecht) => {
    const a = indexedDB.open('/speicher');
    a.onupgradeneeded = () => {
      if (!a.result.objectStoreNames.contains('FILE_DATA'))
        a.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {
          unique: false
        });
    };
    a.onsuccess = () => gut(a.result);
    a.onerror = () => schlecht(a.error);
    a.onblocked = () => schlecht(new Error('blockiert'));
  });
  module.mahjongSatzFrueh = module.mahjongDbFrueh.then((db) => new Promise((gut, schlecht) => {
                                                         const a =
                                                             db.transaction('FILE_DATA', 'readonly')
                                                                 .objectStore('FILE_DATA')
                                                                 .get('/speicher/HISCORE.LST');
                                                         a.onsuccess = () => gut({satz: a.result});
                                                         a.onerror = () => schlecht(a.error);
                                                       }));
  module.mahjongDbFrueh.catch(() => {});
  module.mahjongSatzFrueh.catch(() => {});
}
