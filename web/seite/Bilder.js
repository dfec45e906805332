// The data's pictures come as lossless WebP (web/seite.py); the program reads 24-bit BMP.

// The header of a 24-bit BMP of b x h pixels, rows top-down and padded to four bytes, with
// the length of its rows (zeile) and of the whole file (laenge).
const bmpKopf = (b, h) => {
  const zeile = (b * 3 + 3) & ~3;
  const kopf = new Uint8Array(54);
  const d = new DataView(kopf.buffer);
  kopf[0] = 0x42;
  kopf[1] = 0x4d;
  d.setUint32(2, 54 + zeile * h, true);
  d.setUint32(10, 54, true);
  d.setUint32(14, 40, true);
  d.setInt32(18, b, true);
  d.setInt32(22, -h, true);
  d.setUint16(26, 1, true);
  d.setUint16(28, 24, true);
  d.setUint32(34, zeile * h, true);
  return {kopf, zeile, laenge: 54 + zeile * h};
};
// A black 24-bit BMP of b x h pixels, with the length of its rows (zeile).
const leeresBmp = (b, h) => {
  const {kopf, zeile, laenge} = bmpKopf(b, h);
  const bmp = new Uint8Array(laenge);
  bmp.set(kopf);
  return {bmp, zeile};
};
// Whether bytes are a BMP of b x h pixels as leeresBmp lays it out.
const bmpPasst = (bytes, b, h) => {
  const {kopf, laenge} = bmpKopf(b, h);
  return bytes.length === laenge && kopf.every((x, i) => bytes[i] === x);
};

// A lossless WebP back into the 24-bit BMP the program reads, pixel for pixel: decoded as
// stored (no colour management, no premultiplication), rows top-down. Run in a worker where
// the browser has one with OffscreenCanvas, so no picture holds the page's thread; on the
// page's thread otherwise. The image decoder of WebCodecs gives the pixels straight; where a
// browser lacks it (or cannot give them as RGBA) they come through a canvas, which takes
// about twice as long.
const wandle = async (puffer) => {
  const direkt = async () => {
    const dekoder = new ImageDecoder(
        {data: puffer, type: 'image/webp', premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    try {
      const {image} = await dekoder.decode();
      try {
        const b = image.displayWidth, h = image.displayHeight;
        const rgba = new Uint8Array(b * h * 4);
        await image.copyTo(rgba, {format: 'RGBA'});
        return {b, h, rgba};
      } finally {
        image.close();
      }
    } finally {
      dekoder.close();
    }
  };
  const ueberLeinwand = async () => {
    const bild = await createImageBitmap(
        new Blob([puffer], {type: 'image/webp'}),
        {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    const b = bild.width, h = bild.height;
    const flaeche = typeof OffscreenCanvas === 'function' ?
        new OffscreenCanvas(b, h) :
        Object.assign(document.createElement('canvas'), {width: b, height: h});
    const k = flaeche.getContext('2d', {willReadFrequently: true});
    k.drawImage(bild, 0, 0);
    bild.close();
    return {b, h, rgba: k.getImageData(0, 0, b, h).data};
  };
  const {b, h, rgba} = typeof ImageDecoder === 'function' ? await direkt().catch(ueberLeinwand) :
                                                            await ueberLeinwand();
  const {bmp, zeile} = leeresBmp(b, h);
  for (let y = 0; y < h; ++y) {
    let q = y * b * 4, z = 54 + y * zeile;
    for (let x = 0; x < b; ++x, q += 4, z += 3) {
      bmp[z] = rgba[q + 2];
      bmp[z + 1] = rgba[q + 1];
      bmp[z + 2] = rgba[q];
    }
  }
  return bmp;
};
// The worker takes three kinds of work: a picture to turn into a BMP (puffer); a file to fetch
// (datei, its full address), made a BMP when it is a picture (bild): its bytes then never pass
// the page's thread; and bytes to keep in a cache (behalte: the cache's name, the address, the
// bytes), whose copying into the cache took the page's thread some 20 ms a picture.
const macheHelfer = () => {
  try {
    const code = `const bmpKopf = ${bmpKopf};\nconst leeresBmp = ${leeresBmp};\n` +
        `const wandle = ${wandle};\n` +
        `const holen = ${holen};\n` +
        'const arbeite = async ({puffer, datei, bild, behalte}) => {' +
        '  if (behalte !== undefined) {' +
        '    const c = await caches.open(behalte.cache);' +
        '    await c.put(behalte.adresse, new Response(behalte.bytes, {headers: {\'Content-Type\': \'image/bmp\'}}));' +
        '    return [{}, []];' +
        '  }' +
        '  if (datei !== undefined) {' +
        '    const roh = await (await holen(datei)).arrayBuffer();' +
        '    const bytes = bild ? await wandle(roh) : new Uint8Array(roh);' +
        '    return [{bytes}, [bytes.buffer]];' +
        '  }' +
        '  const bmp = await wandle(puffer);' +
        '  return [{bmp}, [bmp.buffer]];' +
        '};' +
        'onmessage = (e) => arbeite(e.data).then(([d, weg]) => postMessage({n: e.data.n, ...d}, weg),' +
        ' (f) => postMessage({n: e.data.n, fehler: String(f)}));';
    const w = new Worker(URL.createObjectURL(new Blob([code], {type: 'text/javascript'})));
    const offen = new Map();
    let n = 0;
    w.onmessage = (e) => {
      const [gut, schlecht] = offen.get(e.data.n);
      offen.delete(e.data.n);
      e.data.fehler === undefined ? gut(e.data) : schlecht(new Error(e.data.fehler));
    };
    return (auftrag, weg = []) => new Promise((gut, schlecht) => {
             offen.set(++n, [gut, schlecht]);
             w.postMessage({n, ...auftrag}, weg);
           });
  } catch (f) {
    return null;
  }
};
// On a first visit made while the page's script runs: the worker's thread starts beside the
// page's first paint, and the loader's first requests find it ready. Where the service worker
// keeps the files (and the title's pictures kept decoded) made on first use, after the title:
// before it, its start would only take from the time the program's compiling needs (the title
// came about 25 ms later). Null where there can be no such worker; one that could not be made
// later refuses its work, which the page then does itself.
const helfer = (() => {
  if (typeof Worker !== 'function' || typeof OffscreenCanvas !== 'function')
    return null;
  let gemacht;
  const mache = () => (gemacht === undefined ? (gemacht = macheHelfer()) : gemacht);
  if (!('serviceWorker' in navigator && navigator.serviceWorker.controller) && !mache())
    return null;
  return (auftrag, weg) => {
    const h = mache();
    return h ? h(auftrag, weg) : Promise.reject(new Error('kein Worker'));
  };
})();
// A worker that cannot decode leaves the picture to the page's thread.
const alsBmp = (puffer) =>
    (helfer ? helfer({puffer}).then((d) => d.bmp, () => wandle(puffer)) : wandle(puffer));
